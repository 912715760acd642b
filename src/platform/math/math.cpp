/*
 * Interpolation, smoothing, angles and rotations for the rest of the program, in degrees at the
 * interface and radians inside. Fractions are clamped, so blends do not overshoot. Vectors too
 * short to have a direction become zero in Normalized, and the rotation builders test for that
 * zero and fall back to no rotation or another axis. Rotations are expected to be unit
 * quaternions.
 */
#include "platform/math/math.h"

#include <glm/gtc/quaternion.hpp>

namespace fm {
namespace {

constexpr float kTiny = 1e-6f;

// The exact solution of a critically damped spring, so a large deltaTime does not make it
// unstable. The caller keeps velocity between calls; a deltaTime of 0 changes nothing.
template <class V>
V Spring(V from, V to, V& velocity, float smoothTime, float deltaTime) {
  // The lower bound keeps a smoothTime of 0 from dividing by zero.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const V offset = from - to;
  const V drift = (velocity + offset * stiffness) * deltaTime;
  velocity = (velocity - drift * stiffness) * decay;
  return to + (offset + drift) * decay;
}

// Near the vertical the cross product with kUp would shrink towards zero, so kForward takes its
// place.
Vec3 AnyPerpendicular(Vec3 direction) {
  return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float fraction) { return from + (to - from) * Clamp01(fraction); }
Vec3 Lerp(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * Clamp01(fraction); }

Color Lerp(Color from, Color to, float fraction) {
  return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
          Lerp(from.a, to.a, fraction)};
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }
float LerpAngle(float from, float to, float fraction) { return from + DeltaAngle(from, to) * Clamp01(fraction); }
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // Turning 90 degrees with a limit of 30 goes a third of the way.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Spring(from, to, velocity, smoothTime, deltaTime);
}

// Wraps into 0 up to but not including length, negative values too: -30 with 360 gives 330.
float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to length itself, which must read as 0.
  return wrapped < length && wrapped >= 0 ? wrapped : 0;
}

// Rises to length and falls back: with length 2, a value of 3 gives 1 and 4 gives 0.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

// The result lies above -180 and up to 180: 270 becomes -90, while 180 stays.
float SignedAngle(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

float Length(Vec3 vector) { return glm::length(vector); }
float Distance(Vec3 a, Vec3 b) { return glm::length(b - a); }

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
  return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

// The vectors need not be normalized. Adding 0.0f turns a dot product of -0 into +0, or atan2
// would give 180 degrees for a zero vector.
float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.0f)); }

float AngleBetween(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, at most 180 degrees.
  return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

// Applies z first, then x, then y; ToEuler takes the angles apart in the same order.
Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// Gives angles from 0 up to 360 that make the same rotation, not always the ones it was built
// from: (120, 0, 0) reads back as (60, 180, 180).
Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  glm::dvec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {  // Looking straight up or down, yaw and roll are one turn.
    // Roll stays 0 and yaw takes the whole turn: pitch 90, yaw 30 and roll 10 come back as yaw 20.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Rounding noise just below 0 must not read back as 360.
  const auto wrap = [](double angle) { return std::abs(angle) < 1e-6 ? 0 : Repeat(Degrees(float(angle)), 360); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3(0) ? kNoRotation : glm::angleAxis(Radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3(0)) return kNoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // With up along forward there is no sideways axis, so the shortest turn from kForward serves.
  if (right == Vec3(0)) return FromToRotation(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  const Vec3 axis = Normalized(glm::cross(from, Normalized(to)));
  // Parallel vectors have no cross product to turn about. For opposite ones any perpendicular axis
  // gives the half turn; for equal ones the angle is 0.
  return AngleAxis(AngleBetween(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

// Scales first, then rotates, then moves; the columns are the scaled axes and the position.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace fm

#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: X right, Y up, Z forward, in metres. Angles are degrees.
namespace fm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green and blue as shown on screen (sRGB), and straight alpha, each 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 AsVec4() const { return {r, g, b, a}; }
  bool operator==(const Color&) const = default;
};

struct Pose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of length 1

  Vec3 At(float distance) const { return origin + direction * distance; }
};

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Every interpolation clamps its fraction.
constexpr float Lerp(float from, float to, float fraction) { return from + (to - from) * Clamp01(fraction); }
Vec2 Lerp(Vec2 from, Vec2 to, float fraction);
Vec3 Lerp(Vec3 from, Vec3 to, float fraction);
Color Lerp(Color from, Color to, float fraction);
Quat Slerp(Quat from, Quat to, float fraction);
float LerpAngle(float from, float to, float fraction);
/// Where `value` lies between the two, 0..1.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// A critically damped spring that reaches `to` in about `smoothTime`. `velocity` is its memory between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The same angle in -180..180.
float SignedAngle(float degrees);
/// The shorter turn from one angle to another.
inline float DeltaAngle(float from, float to) { return SignedAngle(to - from); }

float Length(Vec3 vector);
float Distance(Vec3 a, Vec3 b);
/// Zero stays zero.
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// 0..180; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// Applied Z, X, Y. Positive pitch (x) looks down and positive yaw (y) turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward is that direction; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace fm

/*
 * Converts between the world, a camera's own picture and window pixels. The conversions rest on
 * the object's pose, `PixelRect` for the pixels and `HalfSpan` for the lens, so they agree with
 * one another and with the matrix of `WorldToClip`. Enabled cameras stand in the stage's list,
 * where `Main` looks for one.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/content/type.h"
#include "platform/input/input.h"
#include "platform/render/stage.h"

namespace fm {

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(MotionBlur);

void Camera::Describe(Type<Camera>& type) {
  type.Field("main", &Camera::main);
  type.Field("order", &Camera::order);
  type.Field("fieldOfView", &Camera::fieldOfView).Within(1, 179);
  type.Field("nearClip", &Camera::nearClip).AtLeast(0.001f);
  type.Field("farClip", &Camera::farClip).AtLeast(0.01f);
  type.Field("viewport", &Camera::viewport).Within(0, 1);
  type.Field("layers", &Camera::layers);
  type.Field("background", &Camera::background);
  type.Field("color", &Camera::color);
  type.Field("output", &Camera::output);
  type.Field("pictureSize", &Camera::pictureSize).Within(1, 4096);
  type.Field("picturesPerSecond", &Camera::picturesPerSecond).AtLeast(0);
  type.Field("studioLight", &Camera::studioLight);
}

void MotionBlur::Describe(Type<MotionBlur>& type) { type.Field("amount", &MotionBlur::amount).Within(0, 0.92f); }

Camera* Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : Use<Stage>().cameras) {
    // A marked camera wins at once, whatever its output or order. Failing that, the lowest order
    // on the screen is taken, and among equals the one that was enabled first.
    if (camera->main) return camera;
    if (camera->output == Output::Screen && (!first || camera->order < first->order)) first = camera;
  }
  return first;
}

void Camera::OnEnabled() { Use<Stage>().cameras.push_back(this); }
void Camera::OnDisabled() { std::erase(Use<Stage>().cameras, this); }

glm::ivec4 Camera::PixelRect() const {
  const Vec2 screen = Input().ScreenSize();
  // A viewport of (0.5, 0, 0.5, 1) in a window of 1920 by 1080 gives (960, 0, 960, 1080).
  const Vec4 rect = output == Output::Picture ? Vec4(0, 0, pictureSize) : viewport * Vec4(screen, screen);
  // At least one pixel each way, so that dividing by the width or height stays possible even in a
  // tiny window.
  return glm::max(glm::round(rect), Vec4(0, 0, 1, 1));
}

Vec2 Camera::HalfSpan() const {
  const Vec4 rect = PixelRect();
  // Code can set the field past its described range, and the tangent has no bound near 180
  // degrees, hence the clamp. At 90 degrees and 1920 by 1080 the result is about (1.78, 1).
  return Vec2(rect.z / rect.w, 1) * std::tan(Radians(std::clamp(fieldOfView, 1.0f, 179.0f)) / 2);
}

Mat4 Camera::WorldToClip() const {
  const Vec2 half = HalfSpan() * nearClip;
  const Quat unturn = Inverse(Object().Rotation());
  // Left-handed, with depth from -1 to 1. The far plane is kept at twice the near distance or
  // more, so the depth range cannot shrink to nothing. The second matrix moves the world to the
  // camera and then undoes its turn.
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, std::max(farClip, nearClip * 2)) *
         ComposeMatrix(unturn * -Object().Position(), unturn, Vec3(1));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = Inverse(Object().Rotation()) * (point - Object().Position());
  // A point level with the eye has no place in the picture, and the division below would fail.
  if (local.z == 0) return Vec3(0);
  // With a half span of (1, 1), a local point (1, 0, 2) lands at 1 / 4 + 0.5 = 0.75 across and 0.5
  // up. Behind the camera the negative z mirrors x and y, so callers must look at z first.
  return {Vec2(local) / (HalfSpan() * local.z * 2.0f) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 rect = PixelRect();
  return WorldToViewport(point) * Vec3(rect.z, rect.w, 1) + Vec3(rect.x, rect.y, 0);
}

Vec2 Camera::ToViewport(Vec2 screenPoint) const {
  const Vec4 rect = PixelRect();
  // Undoes the scaling in `WorldToScreen`. Points outside the rectangle come out below 0 or above
  // 1.
  return (screenPoint - Vec2(rect)) / Vec2(rect.z, rect.w);
}

Vec3 Camera::ViewportToWorld(Vec2 point, float distance) const {
  // The inverse of `WorldToViewport`. The distance is measured along the forward axis, so points
  // away from the middle are farther from the eye than that.
  return Object().Position() + Object().Rotation() * Vec3((point * 2.0f - 1.0f) * HalfSpan(), 1) * distance;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(ToViewport(point), point.z); }

Ray Camera::ViewportRay(Vec2 point) const {
  // The direction is taken from a point one metre deep and so does not depend on the near plane.
  return {ViewportToWorld(point, nearClip), Normalized(ViewportToWorld(point, 1) - Object().Position())};
}

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(ToViewport(point)); }

}  // namespace fm

/*
 * Turns the view through three nested objects. The rig copies the avatar's position, the pivot on
 * it takes yaw and pitch, and the camera sits at the pivot's origin. The avatar's own rotation
 * therefore never turns the view.
 */
#include "multiplayer/avatar/look_camera_multiplayer.h"

#include "platform/animation/animator.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kPitchSpeed = 150;  // degrees a second at full deflection

}  // namespace

REGISTER_COMPONENT(PositionSetter);
REGISTER_COMPONENT(LookCameraMultiplayer);

void PositionSetter::Describe(Type<PositionSetter>& type) { type.Field("target", &PositionSetter::target); }

void PositionSetter::OnAfterFrame() {
  if (target) Object().SetPosition(target->Position());
}

void LookCameraMultiplayer::Describe(Type<LookCameraMultiplayer>& type) {
  type.Field("rig", &LookCameraMultiplayer::rig).Required();
  type.Field("RotationSpeed", &LookCameraMultiplayer::RotationSpeed);
  type.Field("lowerLimit", &LookCameraMultiplayer::lowerLimit).Within(0, 89);
  type.Field("highLimit", &LookCameraMultiplayer::highLimit).Within(0, 89);
}

void LookCameraMultiplayer::rotate(float rotationX, float rotationY, bool byMouse) {
  SceneObject& pivot = *Object().Parent();
  const Vec3 angles = pivot.Euler();
  // The signed angle lets the clamp work across the horizon: 350 degrees counts as -10. Up is
  // negative, so a finger at full deflection for 0.02 seconds takes -10 to -13, and a mouse at the
  // default speed to -12.
  const float pitch = SignedAngle(angles.x) - rotationY * (byMouse ? RotationSpeed : kPitchSpeed) * Clock().Delta();
  pivot.SetEuler(
      {std::clamp(pitch, -highLimit, lowerLimit), angles.y + rotationX * RotationSpeed * Clock().Delta(), 0});
}

void LookCameraMultiplayer::Reset(float eyeHeight, Quat facing) {
  // Setting the height outright also undoes a sitting drop.
  Object().Parent()->SetLocal(kUp * eyeHeight, facing, Vec3(1));
  Object().SetLocal(Vec3(0), kNoRotation, Vec3(1));
  Object().SetActive(true);
  Object().Get<Animator>()->speed = 1;
}

}  // namespace fm

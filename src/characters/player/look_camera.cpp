/*
 * Turns the camera's parent while a finger rests on the pad. The pad's callbacks keep
 * isFingerDown, OnFrame acts on it, and CheckTutorial clears it once the camera tutorial has been
 * handled.
 */
#include "characters/player/look_camera.h"

#include "core/game_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "platform/platform.h"
#include "platform/ui/touch_pad.h"

namespace fm {

REGISTER_COMPONENT(LookCamera);

void LookCamera::Describe(Type<LookCamera>& type) {
  type.Field("RotateJoystick", &LookCamera::RotateJoystick);
  type.Field("RotationSpeed", &LookCamera::RotationSpeed);
  type.Field("downLookAngleLimit", &LookCamera::downLookAngleLimit);
  type.Field("upperLookAngleLimit", &LookCamera::upperLookAngleLimit);
  type.Field("isFingerDown", &LookCamera::isFingerDown);
  type.Field("isActive", &LookCamera::isActive);
  type.Action("ChangeSpeed", &LookCamera::ChangeSpeed);
}

void LookCamera::OnStarted() {
  if (!RotateJoystick) return;
  RotateJoystick->onTouched.Add(this, [this] { isFingerDown = true; });
  RotateJoystick->onLifted.Add(this, [this] { isFingerDown = false; });
}

// In the frame, since turning in fixed steps would judder at any other rate than theirs.
void LookCamera::OnFrame() {
  if (!RotateJoystick || !isFingerDown || !isActive) return;
  // Barred input gives zero axes instead of returning, so the tutorial check below still runs.
  const Vec2 axes = GameManager::Instance->IsInputAllowed ? RotateJoystick->Axes() : Vec2(0);
  const Vec2 turn = axes * RotationSpeed * Clock().Delta();
  SceneObject& pivot = *Object().Parent();
  const Vec3 angles = pivot.Euler();
  // Pitch grows downwards, hence the minus. At pitch 70, a turn.y of -10 asks for 80 and is held
  // at the lower limit of 75.
  const float pitch = std::clamp(SignedAngle(angles.x) - turn.y, upperLookAngleLimit, downLookAngleLimit);
  pivot.SetEuler({pitch, angles.y + turn.x, angles.z});

  // IsScheduled keeps a single check pending, where otherwise every frame would add one.
  if (TutorialsHandler::Current() == TutorialType::LOOK_CAMERA_TUTORIAL && !IsScheduled(&LookCamera::CheckTutorial)) {
    Schedule(&LookCamera::CheckTutorial, 0.5f);
  }
}

void LookCamera::CheckTutorial() {
  if (!isFingerDown || !TutorialsHandler::instance) return;
  TutorialsHandler::instance->CameraTutorialHandling();
  // Stops the turning until the pad reports a new touch.
  isFingerDown = false;
}

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class LookPad;

/// Turns the player's view by the look pad. It sits on the camera and turns the camera's parent, the view pivot.
class LookCamera : public Component {
 public:
  static void Describe(Type<LookCamera>& type);

  void ChangeSpeed(float change) { RotationSpeed += change; }

  void OnStarted() override;
  void OnFrame() override;

  Ref<LookPad> RotateJoystick;
  float RotationSpeed = 100;  // degrees a second at an axis value of 1
  float downLookAngleLimit = 75;
  float upperLookAngleLimit = -45;
  bool isFingerDown = false;
  bool isActive = true;

 private:
  void CheckTutorial();
};

}  // namespace fm

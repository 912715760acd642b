#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Keeps its object where the target is.
class PositionSetter : public Component {
 public:
  static void Describe(Type<PositionSetter>& type);
  void OnAfterFrame() override;

  Ref<SceneObject> target;
};

/// The view in a match. It turns its parent, a pivot at eye height on a rig that follows this device's avatar.
class LookCameraMultiplayer : public Component {
 public:
  static void Describe(Type<LookCameraMultiplayer>& type);

  /// One frame's turn by the look pad's axes. A finger tilts faster than it turns, to make up for a screen's short
  /// way up; a mouse tilts as far as it turns, as every mouse look does.
  void rotate(float rotationX, float rotationY, bool byMouse = false);
  /// Undoes whatever the last match and its ending did to the view.
  void Reset(float eyeHeight, Quat facing);

  Ref<PositionSetter> rig;
  float RotationSpeed = 100;  // degrees a second at full deflection
  // Degrees below and above the horizon.
  float lowerLimit = 2;
  float highLimit = 25;
};

}  // namespace fm

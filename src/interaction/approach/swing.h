#pragma once

#include "platform/scene/scene_object.h"
#include "platform/timing/tweens.h"

namespace fm {

/// The local angles of an open cabinet door.
inline const Vec3 kCabinetOpen{0, 90, 0};

/// Turns a door, a lid or a lever to those local angles in a second.
inline void Swing(SceneObject& object, Vec3 degrees) { Tweens().RotateTo(object, degrees, {.local = true}); }

/// Turns a view towards a point in a second, or by `extraYaw` degrees past it.
inline void TurnView(SceneObject& view, Vec3 point, float extraYaw = 0) {
  Tweens().RotateTo(view, ToEuler(LookRotation(point - view.Position())) + kUp * extraYaw);
}

}  // namespace fm

#pragma once

#include "platform/scene/scene_object.h"

namespace fm {

/// Moves a loose object from `from` towards `to`, stopping short of whatever it would otherwise stick in.
void MoveClearOfWalls(SceneObject& object, Vec3 from, Vec3 to);

/// Puts a loose object that hangs in the air, or sticks in the floor, on what is below it. False when nothing is.
bool LowerOntoGround(SceneObject& object);

/// Whether there is a place to stand from which the object is seen and within reach.
bool CanBeFetched(const SceneObject& object);

}  // namespace fm

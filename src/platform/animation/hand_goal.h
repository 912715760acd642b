#pragma once

#include "platform/math/math.h"

namespace fm {

class SceneObject;

enum class Hand { Left, Right };

/// Where a hand is pulled to, in the world. Weights run from 0, which leaves the animated pose, to 1.
struct HandGoal {
  Vec3 position{0};
  float positionWeight = 0;
  Quat rotation{1, 0, 0, 0};
  float rotationWeight = 0;
};

/// Bends the two bones above `hand`, keeping the elbow on the side where the animation had it. A goal that is out of
/// reach is pointed at.
void Reach(SceneObject& hand, const HandGoal& goal);

}  // namespace fm

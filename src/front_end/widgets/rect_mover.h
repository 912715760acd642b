#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Holds its object one frame's travel from `StartPos`, on the way to `TargetPos`.
class RectMover : public Component {
 public:
  static void Describe(Type<RectMover>& type);

  void OnStarted() override { Object().SetLocalPosition(Vec3(StartPos, 0)); }
  void OnAfterFrame() override;

  Vec2 StartPos{0};
  Vec2 TargetPos{0};
  float movementSpeed = 0;  // fraction of the way, a second
};

}  // namespace fm

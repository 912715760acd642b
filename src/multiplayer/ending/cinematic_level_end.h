#pragma once

#include "platform/scene/component.h"

namespace fm {

class LookCameraMultiplayer;

/// The catch between two players, as each of them sees it. It ends on the result even if the opponent leaves.
class CinematicLevelEnd : public Component {
 public:
  static void Describe(Type<CinematicLevelEnd>& type);
  void OnEnabled() override { Start(Play()); }

  Ref<LookCameraMultiplayer> myCam;
  /// Where the teacher watches from, counted from the floor between the two as she faces him. It is mirrored to
  /// whichever side has most room, and walls bring it nearer.
  Vec3 ringside{2.2f, 1.4f, -0.9f};
  LayerMask obstacles;

 private:
  Routine Play();
  Routine PlayForIntruder();
  Routine PlayForTeacher();
  void LookFromRingside(const SceneObject& teacher, Vec3 victim);
};

}  // namespace fm

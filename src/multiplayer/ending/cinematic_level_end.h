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
  /// Where the teacher watches herself from, counted from her feet as she faces him. Walls bring it nearer.
  Vec3 overShoulder{1.1f, 1.8f, -1.5f};
  LayerMask obstacles;

 private:
  Routine Play();
  Routine PlayForIntruder();
  Routine PlayForTeacher();
  void LookOverShoulder(const SceneObject& teacher, Vec3 victim);
};

}  // namespace fm

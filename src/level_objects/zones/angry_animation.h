#pragma once

#include "characters/triggers/teacher_trigger.h"

namespace fm {

/// Wins five seconds after the teacher has walked in: in a third level always, and in a fifth once the bottle is mixed.
class AngryAnimation : public TeacherTrigger {
 public:
  static void Describe(Type<AngryAnimation>& type);
  /// Switches on the trigger of each of her `wayPointsData`, and this script where one has it.
  static void ArmWayPoints();

  Ref<SceneObject> camToOff;

 private:
  void OnTeacherEntered(SceneObject& teacher) override;
};

}  // namespace fm

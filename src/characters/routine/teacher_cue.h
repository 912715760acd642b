#pragma once

#include "characters/routine/timed_list.h"
#include "characters/teacher/enemy_states.h"
#include "platform/scene/component.h"

namespace fm {

class NeighbourController;

using TimedObjects = TimedList<Ref<SceneObject>>;
using TimedProps = TimedList<EnemyHoldingItems>;

inline constexpr float kTeacherFieldOfView = 43.5f;

/// What the teacher shows at one moment of an errand, such as setting off or arriving. Way points and observable
/// markers hand out their settings in this one form; the lists stay theirs.
struct TeacherCue {
  struct LayerWeight {
    float weight = 0;
    float wait = 0;  // seconds
  };

  /// Body and face.
  void Animate(NeighbourController& teacher) const;
  void PoseCamera(NeighbourController& teacher) const;
  // The waits belong to `owner`, and end when its routines do.
  void StartLayerWeights(NeighbourController& teacher, Component& owner) const;
  void StartSwitches(NeighbourController& teacher, Component& owner) const;

  Enemy_States animation;
  float animationSpeed;
  Enemy_Face_States face = Enemy_Face_States::IdleFace;
  LayerWeight oneArm = {}, twoArms = {}, faceLayer = {};
  Vec3 cameraAngle, cameraPosition;
  float fieldOfView;
  const Sound& dialogue;
  float dialogueWait;
  const TimedObjects &objectsOn, &objectsOff;
  const TimedProps &propsOn, &propsOff;
};

}  // namespace fm

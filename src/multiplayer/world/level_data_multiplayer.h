#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Where the gift boxes go. Only the intruder's device knows; on the teacher's they stay where the scene has them.
class LevelDataMultiplayer : public Component {
 public:
  static void Describe(Type<LevelDataMultiplayer>& type);

  /// Places the boxes, and returns the objective.
  std::string SpawnLevel();
  void HideGiftBoxes();
  void RestoreGiftBoxes();

  void OnCheck() const override;

  std::vector<Ref<SceneObject>> StealObj;
  std::vector<Ref<SceneObject>> mCollectable;
  /// For each box, an object whose children are its four places.
  std::vector<Ref<SceneObject>> relocatePositions;
  std::vector<Ref<SceneObject>> RoomEnterCollider;
  std::vector<std::string> Objective;
};

}  // namespace fm

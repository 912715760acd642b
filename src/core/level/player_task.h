#pragma once

#include "platform/scene/component.h"

namespace fm {

class ItemCollection;
enum class ItemName;

NAMED_ENUM(PlayerTaskName, TV_BREAK, SWITCH_TV_ON, TV_SHORT_CIRCUIT, PERISH_CAKE, CUT_CHAIR_LEG, PUT_SPICES_IN_PIZZA);

/// A small goal that needs several items at one placer.
struct PlayerTask {
  static void Describe(Type<PlayerTask>& type);

  bool CanApplyToTask(const ItemCollection& item) const;
  /// Completes it when every item that it needs is among those applied.
  void CheckForCompletion(const std::vector<Ref<ItemCollection>>& items);

  std::string name;
  PlayerTaskName taskName{};
  std::vector<ItemName> dependencyItems;
  bool isCompleted = false;
};

/// The record of the tasks completed in this scene, in order.
class PlayerTaskManager : public Component {
 public:
  static void Describe(Type<PlayerTaskManager>& type);
  static inline Ref<PlayerTaskManager>& Instance = LaunchState<Ref<PlayerTaskManager>>();

  void AddToCompletedTasks(PlayerTaskName taskName) { task.push_back(taskName); }
  void OnCreated() override { Instance = this; }

  std::vector<PlayerTaskName> task;
};

}  // namespace fm

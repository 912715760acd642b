/*
 * Decides when a task has received all the items it needs, and records it with the scene's
 * PlayerTaskManager. CheckForCompletion can be called after each item is applied, as it does
 * nothing until the set is complete and nothing again afterwards.
 */
#include "core/level/player_task.h"

#include "core/state/logger.h"
#include "interaction/items/item_collection.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlayerTaskManager);

void PlayerTaskManager::Describe(Type<PlayerTaskManager>& type) { type.Field("task", &PlayerTaskManager::task); }

void PlayerTask::Describe(Type<PlayerTask>& type) {
  type.Field("name", &PlayerTask::name);
  type.Field("taskName", &PlayerTask::taskName);
  type.Field("dependencyItems", &PlayerTask::dependencyItems);
  type.Field("isCompleted", &PlayerTask::isCompleted);
}

bool PlayerTask::CanApplyToTask(const ItemCollection& item) const {
  return std::ranges::find(dependencyItems, item.itemName) != dependencyItems.end();
}

void PlayerTask::CheckForCompletion(const std::vector<Ref<ItemCollection>>& items) {
  const auto isApplied = [&](ItemName needed) {
    // Empty references among the applied items are passed over.
    return std::ranges::any_of(items,
                               [&](const Ref<ItemCollection>& item) { return item && item->itemName == needed; });
  };
  // The isCompleted test keeps a task from being recorded twice. A task with no dependencyItems
  // passes all_of, and so completes at the first call.
  if (isCompleted || !std::ranges::all_of(dependencyItems, isApplied)) return;
  Logger::Log("Task Completed");
  PlayerTaskManager::Instance->AddToCompletedTasks(taskName);
  isCompleted = true;
}

}  // namespace fm

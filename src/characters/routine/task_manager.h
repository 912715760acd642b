#pragma once

#include "characters/routine/task_name.h"
#include "platform/scene/component.h"

namespace fm {

class Task;

/// Chooses what the teacher does next: a chained task, else the level's scripted one, else a free one near the player.
class TaskManager : public Component {
 public:
  static void Describe(Type<TaskManager>& type);

  void SetLevelSpecificTasks(std::vector<EnemyTasksInLevel> tasks) { specificTasksInLevel = std::move(tasks); }
  /// Records its choice in the history. Null when every draw missed.
  Task* GetNextTask();
  /// The place of its first occurrence in the history, from 0; -1 when it was never handed out.
  int GetTaskNumberInSequence(const Task* task) const;
  /// The harder she is, the nearer to the player her free tasks lie.
  bool CheckTaskPrefNearPlayerOnAILevelBase(const Task& task) const;

  float maxDistanceFromPlayer = 100;
  /// How many choices were not chain successors: the place that is looked up in the script.
  int taskNumber = 0;
  /// Every task in the scene, unless content lists some. A level's own task replaces the house's of that name.
  std::vector<Ref<Task>> allTaskList;
  std::vector<EnemyTasksInLevel> specificTasksInLevel;
  std::vector<Ref<Task>> trackOfDoneTasks;

 private:
  void GatherTasks();
  Task* ScriptedTask() const;
  Task* RandomTask() const;
  bool IsFree(const Task& task) const;
  Task* LastTask() const;
};

}  // namespace fm

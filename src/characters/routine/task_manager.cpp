/*
 * Hands out the teacher's tasks one at a time and keeps the history that the next choice depends
 * on. GetNextTask first follows the chain of the last task, then asks the script for the current
 * place in the day, then draws at random among the free tasks. The list of candidates is gathered
 * from the scene on the first call that finds it empty. The last entry of the history decides both
 * the chain and what may not be repeated.
 */
#include "characters/routine/task_manager.h"

#include "characters/routine/task.h"
#include "characters/teacher/enemy_ai.h"
#include "core/game_manager.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kMetresPerDifficulty = 5;

}  // namespace

REGISTER_COMPONENT(TaskManager);

void TaskManager::Describe(Type<TaskManager>& type) {
  type.Field("maxDistanceFromPlayer", &TaskManager::maxDistanceFromPlayer);
  type.Field("taskNumber", &TaskManager::taskNumber);
  type.Field("allTaskList", &TaskManager::allTaskList);
  type.Field("specificTasksInLevel", &TaskManager::specificTasksInLevel);
  type.Field("trackOfDoneTasks", &TaskManager::trackOfDoneTasks);
}

Task* TaskManager::GetNextTask() {
  if (allTaskList.empty()) GatherTasks();
  const Task* last = LastTask();
  Task* choice = last ? last->nextTask.Get() : nullptr;
  if (!choice) {
    // Chain successors skip this, so a pair such as fetching and putting down takes up one place
    // in the script.
    ++taskNumber;
    choice = ScriptedTask();
    if (!choice) choice = RandomTask();
    if (!choice) return nullptr;
    // A scripted task from the middle of a chain is swapped for its predecessor, and the next call
    // gets to it through nextTask. If place 3 names the putting down, the fetching is handed out
    // first, and taskNumber is still 3 when the putting down follows.
    if (choice->previousTask && choice->previousTask.Get() != last) choice = choice->previousTask;
  }
  trackOfDoneTasks.emplace_back(choice);
  return choice;
}

void TaskManager::GatherTasks() {
  for (Task* task : Scenes().FindAll<Task>()) {
    // The later of two tasks with one name wins, so the order in which FindAll returns them
    // matters.
    std::erase_if(allTaskList, [&](const Task* earlier) { return earlier->taskName == task->taskName; });
    allTaskList.emplace_back(task);
  }
}

Task* TaskManager::LastTask() const { return trackOfDoneTasks.empty() ? nullptr : trackOfDoneTasks.back().Get(); }

Task* TaskManager::ScriptedTask() const {
  const auto line = std::ranges::find(specificTasksInLevel, taskNumber, &EnemyTasksInLevel::taskNumberInSequence);
  if (line == specificTasksInLevel.end()) return nullptr;
  // A level's own task of that name comes later in the scene than the house's, and takes its place.
  for (auto task = allTaskList.rbegin(); task != allTaskList.rend(); ++task) {
    if (*task && (*task)->taskName == line->taskName) return *task;
  }
  return nullptr;
}

Task* TaskManager::RandomTask() const {
  // Draws may hit the same task twice, so null can come back although a free task exists. The
  // bound keeps the loop finite when none does.
  for (size_t draw = 0; draw < allTaskList.size(); ++draw) {
    Task* task = Random().Pick(allTaskList);
    if (task && IsFree(*task) && CheckTaskPrefNearPlayerOnAILevelBase(*task)) return task;
  }
  return nullptr;
}

bool TaskManager::IsFree(const Task& task) const {
  if (task.nextTask || task.previousTask || &task == LastTask()) return false;
  // A task that the script names is kept for its place there, even if that place has passed.
  if (std::ranges::count(specificTasksInLevel, task.taskName, &EnemyTasksInLevel::taskName) > 0) return false;
  return task.isIterative || GetTaskNumberInSequence(&task) < 0;
}

int TaskManager::GetTaskNumberInSequence(const Task* task) const {
  const auto found = std::ranges::find(trackOfDoneTasks, task, &Ref<Task>::Get);
  return found == trackOfDoneTasks.end() ? -1 : static_cast<int>(found - trackOfDoneTasks.begin());
}

bool TaskManager::CheckTaskPrefNearPlayerOnAILevelBase(const Task& task) const {
  const GameManager& hub = *GameManager::Instance;
  // With the default of 100 metres, level 4 gives 100 - 5 * 4 = 80 metres.
  const float limit = maxDistanceFromPlayer - kMetresPerDifficulty * static_cast<float>(hub.enemyAI->enemyAI_Level);
  return Distance(task.Object().Position(), hub.player->Position()) < limit;
}

}  // namespace fm

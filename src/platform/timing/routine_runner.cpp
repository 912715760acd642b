/*
 * Starts, parks, resumes and ends the coroutines of components. A task runs until its routine
 * waits, and the wait lands in the task's `parking`; `Resume` and `ResumeAnswered` collect
 * candidates into `due_` and step them from there. Ending a task only clears its owner, and the
 * next `Resume` frees it, so a routine that is stopped while it runs keeps its frame.
 */
#include "platform/timing/routine_runner.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/timing/game_clock.h"

namespace fm {

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
  if (!owner.Object().IsActive() || owner.IsDestroyed()) return {};
  Task& task = *tasks_.emplace_back(new Task{RoutineId{++lastId_}, &owner, std::move(routine)});
  ++owner.routineCount_;
  // The parking must be known before the first step, since a wait writes itself through this
  // pointer. The task lives on the heap, so the pointer holds while `tasks_` grows.
  task.routine.coroutine_.promise().parking = &task.parking;
  task.parking.innermost = task.routine.coroutine_;
  Step(task);
  return task.id;
}

void RoutineRunner::Step(Task& task) {
  const Component* owner = task.owner;
  task.parking.innermost.resume();
  if (task.routine.coroutine_.done()) {
    // The task ends first, so the routine no longer counts as running when its exception is
    // rethrown below.
    End(task);
    Guarded(owner, [&] { task.routine.await_resume(); });
    return;
  }
  const Wait& wait = task.parking.wait;
  task.deadline = wait.realTime ? Clock().RealDeadline(wait.seconds) : Clock().Deadline(wait.seconds);
  task.parkedInFrame = Clock().Frame();
}

void RoutineRunner::End(Task& task) {
  if (task.owner) --std::exchange(task.owner, nullptr)->routineCount_;
}

RoutineRunner::Task* RoutineRunner::FindTask(RoutineId id) const {
  // Ids only rise, so starting order is id order and a binary search works. They begin at 1, so
  // the default id finds nothing.
  const auto found = std::ranges::lower_bound(tasks_, id, {}, &Task::id);
  return found != tasks_.end() && (*found)->id == id && (*found)->owner ? found->get() : nullptr;
}

void RoutineRunner::Stop(RoutineId id) {
  if (Task* task = FindTask(id)) End(*task);
}

void RoutineRunner::StopAll(Component& owner) {
  for (size_t i = 0; owner.routineCount_ > 0 && i < tasks_.size(); ++i) {
    if (tasks_[i]->owner == &owner) End(*tasks_[i]);
  }
}

bool RoutineRunner::IsRunning(RoutineId id) const { return FindTask(id) != nullptr; }

void RoutineRunner::Resume(Wait::Moment moment) {
  // No routine is running now, so this is where the ended ones can be freed.
  std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
  const GameClock& clock = Clock();
  due_.clear();
  for (const auto& task : tasks_) {
    const Wait& wait = task->parking.wait;
    if (wait.moment != moment || (moment == Wait::Moment::Frame && task->parkedInFrame == clock.Frame())) continue;
    task->lateness = (wait.realTime ? clock.ExactRealTime() : clock.ExactTime()) - task->deadline;
    if (task->lateness >= 0) due_.push_back(task.get());
  }
  // Deadlines that differ only by rounding are equal.
  const auto rank = [](const Task* task) { return std::pair(-std::llround(task->lateness * 1e4), task->id); };
  // The most overdue goes first: 0.3 s late ranks -3000, ahead of 0.1 s at -1000. A tie goes to
  // the lower id.
  std::ranges::sort(due_, {}, rank);
  for (Task* task : due_) {
    // A routine stepped earlier in this pass may have stopped this one.
    if (task->owner) StepIfAnswered(*task);
  }
}

bool RoutineRunner::ResumeAnswered() {
  due_.clear();
  for (const auto& task : tasks_) {
    if (task->owner && task->parking.wait.moment == Wait::Moment::Frame && task->parking.wait.condition)
      due_.push_back(task.get());
  }
  bool resumed = false;
  for (Task* task : due_) {
    if (task->owner && task->parking.wait.condition) resumed |= StepIfAnswered(*task);
  }
  return resumed;
}

bool RoutineRunner::StepIfAnswered(Task& task) {
  bool ready = true;
  if (const auto* condition = task.parking.wait.condition) {
    bool answered = false;
    Guarded(task.owner, [&] { ready = (*condition)(), answered = true; });
    // A condition that threw leaves `answered` false, and its routine ends here.
    if (!answered) End(task);
  }
  // The condition itself may have stopped the routine, so the owner is looked at again.
  if (!ready || !task.owner) return false;
  Step(task);
  return true;
}

}  // namespace fm

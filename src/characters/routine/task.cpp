/*
 * Binds the fields of a task and of a script line to the names that content uses for them, a task
 * taking in everything a way point has.
 */
#include "characters/routine/task.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Task);

void Task::Describe(Type<Task>& type) {
  type.Base<WayPoint>();
  type.Field("taskName", &Task::taskName).Required();
  type.Field("isIterative", &Task::isIterative);
  type.Field("previousTask", &Task::previousTask);
  type.Field("nextTask", &Task::nextTask);
}

void EnemyTasksInLevel::Describe(Type<EnemyTasksInLevel>& type) {
  type.Field("taskName", &EnemyTasksInLevel::taskName).Required();
  // GetNextTask raises its counter before it looks a line up, so a place of 0 would never match.
  type.Field("taskNumberInSequence", &EnemyTasksInLevel::taskNumberInSequence).AtLeast(1);
}

}  // namespace fm

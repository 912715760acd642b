#pragma once

#include "characters/routine/task_name.h"
#include "characters/routine/way_point.h"

namespace fm {

/// A way point of the teacher's daily routine.
class Task : public WayPoint {
 public:
  static void Describe(Type<Task>& type);

  TaskName taskName{};
  /// Chance may pick it again after it was done.
  bool isIterative = false;
  /// Tasks that belong together, such as fetching a bowl and putting it down.
  Ref<Task> previousTask;
  Ref<Task> nextTask;
};

}  // namespace fm

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace fm {

/// Holds the started routines and resumes those whose wait is over.
class RoutineRunner : public System {
 public:
  RoutineId Start(Component& owner, Routine routine);
  /// A routine that is stopped while it runs goes on to its next wait.
  void Stop(RoutineId id);
  void StopAll(Component& owner);
  bool IsRunning(RoutineId id) const;

  void Resume(Wait::Moment moment);
  /// Resumes the routines of the frame's moment whose condition has come to hold since it was asked, later in the
  /// frame; false when there were none.
  bool ResumeAnswered();

 private:
  struct Task {
    RoutineId id;
    Component* owner;  // null once the routine has ended or was stopped
    Routine routine;
    Routine::Parking parking = {};
    double deadline = 0;
    double lateness = 0;
    int64_t parkedInFrame = 0;
  };

  static void Step(Task& task);
  /// Steps it unless its condition is false; false when it did not step.
  static bool StepIfAnswered(Task& task);
  static void End(Task& task);
  Task* FindTask(RoutineId id) const;

  std::vector<std::unique_ptr<Task>> tasks_;  // in starting order
  std::vector<Task*> due_;
  uint64_t lastId_ = 0;
};

}  // namespace fm

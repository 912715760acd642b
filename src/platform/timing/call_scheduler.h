#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace fm {

/// Holds the calls that components have scheduled. They fire on inactive objects too, and die with their component.
class CallScheduler : public System {
 public:
  void Add(Component& owner, CallKey key, std::function<void()> call, float delay, float interval);
  void Cancel(const Component& owner, CallKey key);
  void CancelAll(const Component& owner);
  bool IsPending(const Component& owner, CallKey key) const;

  /// Fires, by deadline, what is due. What they schedule waits for the next frame.
  void FireDue();

 private:
  struct Call {
    Ref<Component> owner;  // empty once it has fired or was cancelled
    CallKey key;
    std::function<void()> run;
    double deadline;
    float interval;
  };

  std::vector<Call> calls_;  // in scheduling order
  std::vector<size_t> due_;
};

}  // namespace fm

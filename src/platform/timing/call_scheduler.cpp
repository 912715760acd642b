/*
 * Fires components' calls once game time reaches their deadlines. Cancelling a call or firing a
 * one-off only empties its owner; FireDue erases such entries before it starts, so positions in
 * the list stay good while calls run and add or cancel others.
 */
#include "platform/timing/call_scheduler.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/timing/game_clock.h"

namespace fm {

void CallScheduler::Add(Component& owner, CallKey key, std::function<void()> call, float delay, float interval) {
  calls_.push_back({&owner, key, std::move(call), Clock().Deadline(delay), interval});
}

void CallScheduler::Cancel(const Component& owner, CallKey key) {
  for (Call& call : calls_) {
    if (call.owner.handle == owner.GetHandle() && call.key == key) call.owner = nullptr;
  }
}

void CallScheduler::CancelAll(const Component& owner) {
  for (Call& call : calls_) {
    if (call.owner.handle == owner.GetHandle()) call.owner = nullptr;
  }
}

bool CallScheduler::IsPending(const Component& owner, CallKey key) const {
  return std::ranges::any_of(
      calls_, [&](const Call& call) { return call.owner.handle == owner.GetHandle() && call.key == key; });
}

void CallScheduler::FireDue() {
  std::erase_if(calls_, [](const Call& call) { return !call.owner; });
  const double now = Clock().ExactTime();
  due_.clear();
  for (size_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].deadline <= now) due_.push_back(i);
  }
  std::ranges::sort(due_, {}, [&](size_t i) { return std::pair(calls_[i].deadline, i); });
  for (const size_t i : due_) {
    const Component* owner = calls_[i].owner;
    // A call fired earlier in this pass may have cancelled this one.
    if (!owner) continue;
    if (calls_[i].interval > 0) {
      // Counts from the old deadline, so lateness does not add up: due at 1.0 with interval 0.5
      // and fired at 1.2, it is next due at 1.5.
      calls_[i].deadline += calls_[i].interval;
    } else {
      // Emptied before the run, so IsPending no longer counts this call while it runs.
      calls_[i].owner = nullptr;
    }
    // Taken out while it runs, since the list may grow under it.
    std::function<void()> run = std::move(calls_[i].run);
    Guarded(owner, run);
    calls_[i].run = std::move(run);
  }
}

}  // namespace fm

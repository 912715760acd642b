/*
 * Forwards a component's requests to the systems that carry them out, passing the component along
 * as owner where one is needed. Only actions called by name are worked out here, through the
 * component's type information.
 */
#include "platform/scene/component.h"

#include "platform/content/type.h"
#include "platform/scene/guard.h"
#include "platform/scene/lifecycle.h"
#include "platform/timing/call_scheduler.h"
#include "platform/timing/routine_runner.h"

namespace fm {

void Component::Describe(Type<Component>& /*type*/) {}

void Component::SetEnabled(bool enabled) {
  // Set before Reconcile, which compares this flag with what the component last heard and may run
  // its hooks before returning.
  enabled_ = enabled;
  Use<Lifecycle>().Reconcile(*this);
}

void Component::Remove(float delay) { Use<Lifecycle>().DestroyLater(*this, delay); }
void Component::RemoveNow() { Use<Lifecycle>().DestroyNow(*this); }

RoutineId Component::Start(Routine routine) { return Use<RoutineRunner>().Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Use<RoutineRunner>().Stop(id); }
void Component::StopRoutines() { Use<RoutineRunner>().StopAll(*this); }
bool Component::IsRoutineRunning(RoutineId id) const { return Use<RoutineRunner>().IsRunning(id); }

void Component::Schedule(CallKey key, std::function<void()> call, float delay, float interval) {
  Use<CallScheduler>().Add(*this, key, std::move(call), delay, interval);
}

void Component::CancelCall(CallKey method) { Use<CallScheduler>().Cancel(*this, method); }
void Component::CancelCalls() { Use<CallScheduler>().CancelAll(*this); }
bool Component::IsScheduled(CallKey method) const { return Use<CallScheduler>().IsPending(*this, method); }

bool Component::Call(std::string_view action, const std::vector<std::string>& arguments) {
  const ActionInfo* info = type_->FindAction(action);
  // The count must match exactly: an action of two arguments called with one returns false and
  // runs nothing.
  if (!info || info->argumentCount != arguments.size()) return false;
  std::vector<Node> nodes;
  for (const std::string& argument : arguments) nodes.push_back(Node::Scalar(argument, {type_->name}));
  LoadContext context(object_);
  const BoundAction call = info->bind(nodes, context);
  // Only the call is guarded. A logic_error in it is logged and the result is still true, while an
  // exception from binding reaches the caller.
  Guarded(this, [&] { call(*this); });
  return true;
}

}  // namespace fm

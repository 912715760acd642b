/*
 * Stores a signal's listeners in a shared list that a raise holds on to while it calls them. Each
 * change first builds a new list through RemoveIf, which also sheds entries whose owner has died.
 * A raise under way, or a copy of the signal that shares the old list, therefore notices nothing.
 */
#include "platform/scene/signal.h"

#include <algorithm>

#include "platform/content/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/guard.h"

namespace fm {
namespace {

// An empty handle means that there is no owner and counts as alive; without that test it would
// look like a destroyed one.
bool IsAlive(const SignalBase::Listener& listener) { return listener.owner == Handle{} || listener.owner.Target(); }

}  // namespace

void SignalBase::RemoveIf(const std::function<bool(const Listener&)>& goes) {
  auto kept = std::make_shared<std::vector<Listener>>();
  if (listeners_) {
    for (const Listener& listener : *listeners_) {
      if (IsAlive(listener) && !goes(listener)) kept->push_back(listener);
    }
  }
  listeners_ = std::move(kept);
}

void SignalBase::Add(Listener listener) {
  // Rejects no living listener, but provides a fresh list to append to, even for the first one.
  RemoveIf([](const Listener&) { return false; });
  listeners_->push_back(std::move(listener));
}

void SignalBase::Remove(const Referable* owner, CallKey method) {
  // Contains is also false for a null owner, so the lambda below can follow the pointer.
  if (!Contains(owner, method)) return;
  RemoveIf([&](const Listener& listener) { return listener.owner == owner->GetHandle() && listener.key == method; });
}

void SignalBase::RemoveAll(const Referable* owner) {
  RemoveIf([&](const Listener& listener) { return listener.owner == owner->GetHandle(); });
}

void SignalBase::Clear() {
  if (!IsEmpty()) RemoveIf([](const Listener& listener) { return listener.label.empty(); });
}

bool SignalBase::Contains(const Referable* owner, CallKey method) const {
  return listeners_ && owner && std::ranges::any_of(*listeners_, [&](const Listener& listener) {
           return listener.owner == owner->GetHandle() && listener.key == method;
         });
}

bool SignalBase::IsEmpty() const { return !listeners_ || std::ranges::none_of(*listeners_, IsAlive); }

std::vector<std::string> SignalBase::Bindings() const {
  std::vector<std::string> names;
  if (!listeners_) return names;
  for (const Listener& listener : *listeners_) {
    if (!listener.label.empty()) {
      if (IsAlive(listener)) names.push_back(listener.label);
    } else if (const auto* owner = dynamic_cast<const Component*>(listener.owner.Target())) {
      for (const ActionInfo& action : owner->GetType().actions) {
        if (action.key == listener.key) names.push_back(owner->GetType().name + "." + action.name);
      }
    }
  }
  return names;
}

void SignalBase::Rebind(const std::function<void(Handle&)>& remap) {
  // Must come before the remapping: a copied signal still shares its list with the original, whose
  // owners would change too.
  RemoveIf([](const Listener& listener) { return listener.label.empty(); });
  for (Listener& listener : *listeners_) remap(listener.owner);
}

void SignalBase::RaiseWith(const void* arguments) const {
  const std::shared_ptr<const std::vector<Listener>> listeners = listeners_;
  if (!listeners) return;
  for (const Listener& listener : *listeners) {
    // Tested right before each call, as an earlier listener may have destroyed this owner. One
    // that was merely removed during the raise is still called.
    if (!IsAlive(listener)) continue;
    Referable* owner = listener.owner.Target();
    Guarded(dynamic_cast<const Component*>(owner), [&] { listener.call(owner, arguments); });
  }
}

}  // namespace fm

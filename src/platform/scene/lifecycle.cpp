/*
 * Moves components through their life by comparing flags with the hooks already sent. Activity
 * changes go through RefreshActive to Reconcile, which queues a newcomer for StartPending; once
 * started, it joins the lists that Run walks. Destruction marks its targets as dying, lets the
 * same path disable them, and parks the memory in destroyed_ until FreeDestroyed. Raw pointers
 * held by a running loop therefore survive hooks that destroy things, provided FreeDestroyed is
 * not called from within one.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/scene/scene_manager.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

/// Components that keep starting new ones for this many rounds in one frame are a runaway loop.
constexpr int kMostStartRounds = 1000;

// Indexed by FrameHook, so the order must match that enum.
constexpr std::array<void (Component::*)(), kFrameHookCount> kHookMembers = {
    &Component::OnFixedStep, &Component::OnFrame, &Component::OnAfterFrame};

void Tell(Component& component, void (Component::*hook)()) {
  Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.activeSelf_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  // Children depend on this object only through its active_ flag, so when that stays the same the
  // whole subtree can be skipped.
  if (active == object.active_) return;
  object.active_ = active;
  affected.insert(affected.end(), object.components_.begin(), object.components_.end());
  for (SceneObject* child : object.children_) UpdateFlags(*child, affected);
}

void Lifecycle::RefreshActive(SceneObject& object) { RefreshActive(std::vector{&object}); }

void Lifecycle::RefreshActive(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> affected;
  for (SceneObject* object : objects) UpdateFlags(*object, affected);
  std::ranges::stable_sort(affected, {}, &Component::order_);
  // Routines of everything that went inactive stop before the first hook runs.
  for (Component* component : affected) {
    if (!component->object_->active_) component->StopRoutines();
  }
  for (Component* component : affected) Reconcile(*component);
}

void Lifecycle::Reconcile(Component& component) {
  // Evaluated afresh at each use, because OnCreated may deactivate the object or destroy the
  // component.
  const auto present = [&] { return component.object_->active_ && !component.dying_; };
  if (present() && !component.created_) {
    component.created_ = true;
    Tell(component, &Component::OnCreated);
  }
  const bool shouldRun = present() && component.enabled_;
  if (shouldRun == component.running_) return;
  // Changed before the hook, so a nested Reconcile sees the new state and does not send the same
  // hook twice.
  component.running_ = shouldRun;
  if (shouldRun && component.started_) List(component);
  if (shouldRun && !component.started_) unstarted_.emplace_back(&component);
  Tell(component, shouldRun ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::List(Component& component) {
  // Holds the hooks that the type uses and no list has yet: with frameHooks 0b110 and listedHooks_
  // 0b010, only bit 2 remains.
  const unsigned missing = component.type_->frameHooks & ~component.listedHooks_;
  for (size_t hook = 0; hook < kFrameHookCount; ++hook) {
    if ((missing >> hook & 1U) == 0) continue;
    HookList& list = hooks_[hook];
    const Component* last = list.members.empty() ? &component : list.members.back().Get();
    // Order 5 arriving after order 10 marks the list for sorting. So does a last member that is
    // gone, since its order can no longer be read.
    if (!last || last->order_ > component.order_) list.sorted = false;
    list.members.emplace_back(&component);
  }
  component.listedHooks_ |= missing;
}

void Lifecycle::StartPending() {
  for (int round = 0; !unstarted_.empty(); ++round) {
    if (round == kMostStartRounds) throw std::runtime_error("components keep starting new ones without end");
    // Hooks below may queue more components. They land in the emptied unstarted_ and get the next
    // round, leaving this loop's vector alone.
    starting_.swap(unstarted_);
    std::erase_if(starting_, [](const Ref<Component>& component) { return !component; });
    std::ranges::stable_sort(starting_, {}, [](const Ref<Component>& component) { return component->order_; });
    for (const Ref<Component>& component : starting_) {
      // A component switched off and on before its start is queued twice; started_ lets only the
      // first entry through.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      List(*component);
      Tell(*component, &Component::OnStarted);
    }
    starting_.clear();
  }
}

void Lifecycle::Run(FrameHook hook) {
  StartPending();
  const auto index = static_cast<size_t>(hook);
  HookList& list = hooks_[index];
  std::erase_if(list.members, [&](Component* component) {
    // Clearing the bit lets List add the component again when it is next enabled.
    if (component && !component->running_) component->listedHooks_ &= ~(1U << index);
    return !component || !component->running_;
  });
  if (!std::exchange(list.sorted, true)) {
    std::ranges::stable_sort(list.members, {}, [](const Ref<Component>& component) { return component->order_; });
  }
  // Members added by a hook wait for the next run, as the count is taken beforehand. Indexing
  // stays valid if the vector grows.
  for (size_t i = 0, count = list.members.size(); i < count; ++i) {
    Component* component = list.members[i];
    if (component && component->running_) Tell(*component, kHookMembers[index]);
  }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : Scenes().FindAll<Component>()) {
    if (component->created_ && !component->dying_) Guarded(component, [&] { call(*component); });
  }
}

void Lifecycle::DestroyLater(Referable& target, float delay) {
  doomed_.push_back({target.GetHandle(), Clock().Deadline(delay)});
}

void Lifecycle::SayDestroyed(Component& component) {
  if (std::exchange(component.created_, false)) Tell(component, &Component::OnDestroyed);
  // Comes after the hook, to end routines started there too.
  component.StopRoutines();
}

void Lifecycle::DestroyNow(SceneObject& object) { DestroyNow(std::vector{&object}); }

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& objects) {
  std::vector<SceneObject*> tops;
  std::vector<Component*> components;
  for (SceneObject* top : objects) {
    // Given a parent and then its child, only the parent is kept, as its visit has already marked
    // the child.
    if (top->dying_) continue;
    tops.push_back(top);
    top->Visit(Search::All, [&](SceneObject& object) {
      object.dying_ = true;
      components.insert(components.end(), object.components_.begin(), object.components_.end());
    });
  }
  // With dying_ set, every tree turns inactive, which sends OnDisabled throughout before the first
  // OnDestroyed below.
  RefreshActive(tops);
  for (Component* component : components) SayDestroyed(*component);
  for (SceneObject* top : tops) {
    top->Visit(Search::All, [](SceneObject& object) {
      for (Component* component : object.components_) component->ReleaseHandle();
      object.ReleaseHandle();
    });
    std::erase(top->Siblings(), top);
    destroyed_.emplace_back(top);
  }
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.dying_ || component.object_->dying_) return;
  component.dying_ = true;
  Reconcile(component);
  SayDestroyed(component);
  component.ReleaseHandle();
  std::erase(component.object_->components_, &component);
  destroyed_.emplace_back(&component);
}

void Lifecycle::DestroyDue() {
  // Indexed, since push_back may move the entries. One added by a hook is still reached in this
  // pass.
  for (size_t i = 0; i < doomed_.size(); ++i) {  // hooks may doom more
    if (doomed_[i].time > Clock().ExactTime()) continue;
    Referable* target = doomed_[i].target.Target();
    // For a target already gone, both casts give null and nothing happens.
    if (auto* object = dynamic_cast<SceneObject*>(target)) DestroyNow(*object);
    if (auto* component = dynamic_cast<Component*>(target)) DestroyNow(*component);
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.target.Target(); });
}

void Lifecycle::FreeDestroyed() { destroyed_.clear(); }

}  // namespace fm

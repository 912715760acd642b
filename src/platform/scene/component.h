#pragma once

// Everything that a component's header needs.
#include <functional>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/launch_state.h"
#include "platform/base/named_enum.h"
#include "platform/content/asset_name.h"
#include "platform/scene/call_key.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"
#include "platform/timing/routine.h"

namespace fm {

class Collider;
struct Collision;
template <class T>
class Type;

/// A piece of behaviour on a scene object. See docs/platform.md for when each hook runs.
class Component : public Referable {
 public:
  /// Declares fields and actions. A subclass hides this with its own; see `Type`.
  static void Describe(Type<Component>& type);

  SceneObject& Object() const { return *object_; }
  const TypeInfo& GetType() const { return *type_; }

  /// Its own flag. Switched off, it gets no frame calls, but its routines, scheduled calls and contacts go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an active object.
  bool IsRunning() const { return running_; }
  /// Takes this component, not its object, away at the frame's end (or after `delay` seconds of game time).
  void Remove(float delay = 0);
  void RemoveNow();

  /// Runs a routine up to its first wait. On an inactive object nothing starts.
  RoutineId Start(Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  /// Calls a member of this component after `delay` seconds of game time, then every `interval` if that is above 0.
  template <class C, class R>
  void Schedule(R (C::*method)(), float delay, float interval = 0) {
    Schedule(
        method, [self = static_cast<C*>(this), method] { (self->*method)(); }, delay, interval);
  }
  /// A call without a name, which only `CancelCalls` cancels.
  void Schedule(std::function<void()> call, float delay) { Schedule({}, std::move(call), delay, 0); }
  /// Cancels every pending call of that member.
  void CancelCall(CallKey method);
  void CancelCalls();
  bool IsScheduled(CallKey method) const;

  /// Calls an action by its name, with arguments as content would write them; false when there is no such action.
  bool Call(std::string_view action, const std::vector<std::string>& arguments = {});

  // --- Hooks ---

  /// After content has filled every field of its file, before anything wakes. Throw a `ContentError` (or use
  /// `Require`) for data that cannot work; the loader adds the file and line.
  virtual void OnCheck() const {}
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  /// While the animator on this object sets its hand goals.
  virtual void OnHandGoals() {}
  virtual void OnAfterFrame() {}
  virtual void OnDisabled() {}
  /// Only for a component that was created.
  virtual void OnDestroyed() {}

  virtual void OnTriggerEntered(Collider& /*other*/) {}
  /// At every fixed step of an overlap.
  virtual void OnTriggerStayed(Collider& /*other*/) {}
  virtual void OnTriggerLeft(Collider& /*other*/) {}
  /// A body or the character mover has begun to touch something solid.
  virtual void OnCollision(const Collision& /*collision*/) {}
  virtual void OnCollisionEnded(Collider& /*other*/) {}

  /// The object's renderer has entered a camera's view, or left that of the last.
  virtual void OnViewChanged(bool /*inView*/) {}
  virtual void OnAppPaused(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnLowMemory() {}

 protected:
  Component() = default;
  static void Require(bool condition, const std::string& problem) {
    if (!condition) throw ContentError(problem);
  }

 private:
  friend class SceneObject;
  friend class Lifecycle;
  friend class ObjectBuilder;
  friend class RoutineRunner;

  void Schedule(CallKey key, std::function<void()> call, float delay, float interval);

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  int order_ = 0;  // lower runs first
  int routineCount_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  unsigned listedHooks_ = 0;
};

}  // namespace fm

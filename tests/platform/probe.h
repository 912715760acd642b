/*
 * Turns the engine's calls on a component into a readable log. The hooks pass through Note into
 * one list that all probes share, so the order of entries also shows the order between objects. A
 * test calls Take to drop what came before, does something, and calls Take again to compare.
 * Frames and fixed steps are counted instead of listed.
 */
#pragma once

#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace fm {

/// Writes "Object:hook" into `Probe::heard` for each hook that it hears, and then runs `onHook`.
class Probe : public Component {
 public:
  static void Describe(Type<Probe>& type);
  /// What was heard since the last call.
  static std::vector<std::string> Take() { return std::exchange(heard, {}); }

  void Note(const std::string& what);
  void Ping() { Note("ping"); }
  void Pong() { Note("pong"); }

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnFrame() override { ++frames; }
  void OnFixedStep() override { ++fixedSteps; }
  void OnTriggerEntered(Collider& other) override { Note("entered " + other.Object().Name()); }
  void OnTriggerLeft(Collider& other) override { Note("left " + other.Object().Name()); }
  void OnCollision(const Collision& collision) override { Note("hit " + collision.other.Object().Name()); }
  void OnCollisionEnded(Collider& other) override { Note("parted " + other.Object().Name()); }

  // Static, so the entries of a destroyed probe can still be read.
  static inline std::vector<std::string>& heard = LaunchState<std::vector<std::string>>();
  std::function<void(const std::string&)> onHook;
  int frames = 0;
  int fixedSteps = 0;

  Ref<SceneObject> target;
  std::vector<Ref<Probe>> others;
  float amount = 0;
  Signal<> onPoke;
};

// The object must have a Probe, as the result is dereferenced here.
inline Probe& ProbeOn(const SceneObject& object) { return *Ref(object.Get<Probe>()); }

}  // namespace fm

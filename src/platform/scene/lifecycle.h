#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/content/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace fm {

/// Runs the life of components: created, enabled, started, the frame calls, disabled, destroyed.
/// Hooks may change anything, so each step compares what a component has heard with what is true now.
class Lifecycle : public System {
 public:
  /// Brings the trees in line with their active flags, and tells their components in order.
  void RefreshActive(SceneObject& object);
  void RefreshActive(const std::vector<SceneObject*>& objects);
  /// Tells one component what it has not heard yet.
  void Reconcile(Component& component);

  void StartPending();
  void Run(FrameHook hook);
  /// Calls every created component on an active object.
  void Broadcast(const std::function<void(Component&)>& call);

  void DestroyLater(Referable& target, float delay);
  void DestroyNow(SceneObject& object);
  /// Every component is disabled before any is destroyed, and references hold until the last has heard.
  void DestroyNow(const std::vector<SceneObject*>& objects);
  void DestroyNow(Component& component);
  void DestroyDue();
  void FreeDestroyed();

 private:
  struct HookList {
    std::vector<Ref<Component>> members;
    bool sorted = true;
  };
  struct Doomed {
    Handle target;
    double time;
  };

  static void UpdateFlags(SceneObject& object, std::vector<Component*>& affected);
  void List(Component& component);
  static void SayDestroyed(Component& component);

  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> starting_;
  std::array<HookList, kFrameHookCount> hooks_;
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Referable>> destroyed_;
};

}  // namespace fm

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/system.h"

namespace fm {

/// How far a background load has come.
struct SceneLoad {
  float progress = 0;  // 0..1
  bool isDone = false;
};

/// Where and how a new copy appears.
struct Placement {
  SceneObject* parent = nullptr;
  /// In the world. Without it the copy keeps its original's local pose.
  std::optional<Pose> pose = std::nullopt;
  /// False leaves it (and what its `in` keys put elsewhere) switched off, so that its fields can be read or set before
  /// it wakes.
  bool wake = true;
};

/// Holds the objects of the active scene and the survivors of earlier ones.
class SceneManager : public System {
 public:
  /// Replaces the active scene at the frame's end. Of several loads in one frame the last holds.
  void Load(std::string name);
  /// Takes a few frames, then replaces the active scene by itself.
  std::shared_ptr<const SceneLoad> LoadInBackground(std::string name);
  /// For the entry, tools and tests, outside a frame.
  void LoadNow(const std::string& name);
  const std::string& ActiveScene() const { return activeScene_; }

  /// A new, empty, active object.
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// Builds a template. Names in it that it does not hold itself are looked up in the scene.
  SceneObject& Spawn(const Template& original, const Placement& placement = {});
  /// A deep copy of the declared fields, with the references inside it pointed at the copy.
  SceneObject& Spawn(const SceneObject& original, const Placement& placement = {});

  const std::vector<SceneObject*>& Roots() const { return roots_; }
  /// "Name", or "A/B" for a B somewhere below an A.
  SceneObject* FindByName(std::string_view path, Search search = Search::Active) const;
  SceneObject* FindByTag(std::string_view tag, Search search = Search::Active) const;
  std::vector<SceneObject*> FindAllByTag(std::string_view tag, Search search = Search::Active) const;

  template <class T>
  T* Find(Search search = Search::Active) const {
    for (const SceneObject* root : roots_) {
      if (search == Search::Active && !root->IsActive()) continue;
      if (T* match = root->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll(Search search = Search::Active) const {
    std::vector<T*> matches;
    Visit(search, [&](const SceneObject& object) { object.Collect(matches); });
    return matches;
  }

  /// Calls `visit(SceneObject&)` for every object, depth first. It must not change the tree.
  template <class Visitor>
  void Visit(Search search, Visitor&& visit) const {
    for (const SceneObject* root : roots_) {
      if (search == Search::All || root->IsActive()) root->Visit(search, visit);
    }
  }

  /// Raised with the name of the scene that comes, while the one that it replaces is still there.
  Signal<std::string> onSceneLeaving;
  /// Raised once a scene's objects are created and enabled, before they start.
  Signal<std::string> onSceneLoaded;

 private:
  friend class Engine;
  friend class SceneObject;
  friend class ObjectBuilder;

  struct PendingLoad {
    std::string name;
    int framesLeft;
    std::shared_ptr<SceneLoad> state;
  };

  /// A new object that stays asleep until its active flag is refreshed.
  SceneObject& CreateAsleep(std::string name, SceneObject* parent);
  std::shared_ptr<SceneLoad> Request(std::string name, int frames);
  void FinishLoads();
  void UnloadEverything();

  std::vector<SceneObject*> roots_;  // owned
  std::string activeScene_;
  std::optional<PendingLoad> pending_;
};

inline SceneManager& Scenes() { return Use<SceneManager>(); }

}  // namespace fm

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/layer.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

namespace fm {

class Component;
struct TypeInfo;
template <class T>
const TypeInfo& TypeOf();

/// Which objects a search sees.
enum class Search { Active, All };
/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene's tree. `SceneManager` makes and owns them; what they do lies in their components.
class SceneObject final : public Referable, public Transform {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, for messages.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }

  /// Its own flag.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Its own flag and those of all its ancestors.
  bool IsActive() const { return active_; }
  void SetActive(bool active);

  /// Null makes it a root.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  SceneObject& Root();
  /// True for itself too.
  bool IsInside(const SceneObject& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  /// Clamped to the last place.
  void SetSiblingIndex(int index);
  /// The nearest descendant of that name, active or not. "A/B" finds B below A.
  SceneObject* Find(std::string_view path) const;

  /// Makes its tree survive scene loads.
  void KeepAcrossScenes() { Root().survivor_ = true; }
  /// At the frame's end, or at the end of the frame in which `delay` seconds of game time have passed.
  void Destroy(float delay = 0);
  /// At once. Pointers on the stack stay safe until the frame's end.
  void DestroyNow();

  /// Adds a component, which is created and enabled at once when the object is active.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const TypeInfo& type);
  const std::vector<Component*>& Components() const { return components_; }

  /// The first component of that class (or interface) on this object, or null.
  template <class T>
  T* Get() const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

  /// Searches this object, then its descendants depth first.
  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    if (T* match = Get<T>()) return match;
    for (const SceneObject* child : children_) {
      if (search == Search::Active && !child->activeSelf_) continue;
      if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
  }

  /// Searches this object, then its ancestors.
  template <class T>
  T* GetInParent() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParent<T>();
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    Collect(matches);
    return matches;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> matches;
    Visit(search, [&](const SceneObject& object) { object.Collect(matches); });
    return matches;
  }

  /// Calls `visit(SceneObject&)` for this object and its descendants, depth first. It must not change the tree.
  template <class Visitor>
  void Visit(Search search, Visitor&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const SceneObject* child : children_) {
      if (search == Search::All || child->activeSelf_) child->Visit(search, visit);
    }
  }

  /// Calls the action of that name on every component here that has one; false when none has. For clip events and
  /// the network: code calls functions.
  bool Send(std::string_view action, const std::vector<std::string>& arguments = {});

 private:
  friend class SceneManager;
  friend class Lifecycle;
  friend class ObjectBuilder;

  explicit SceneObject(std::string name);
  /// Adds a component without waking it.
  Component& Attach(const TypeInfo& type);
  std::vector<SceneObject*>& Siblings() const;

  template <class T>
  void Collect(std::vector<T*>& matches) const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
  }

  std::string name_;
  std::string tag_;
  Layer layer_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool survivor_ = false;
  bool dying_ = false;
  std::vector<Component*> components_;  // owned, as the children are
};

}  // namespace fm

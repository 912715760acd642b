#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/content/node.h"
#include "platform/scene/scene_object.h"

namespace fm {

/// Turns the names in content into objects, as seen from the object that is being read.
///
/// "." is that object and ".." its parent; "./A" and "../A" search below them. A bare "A" is the nearest object of
/// that name: below this object, else below its parent, and so outwards to the whole scene. "A/B" is a B below an A.
class LoadContext {
 public:
  /// From an object to the part of it that the reference wants, or null when it has none.
  using Selector = Referable* (*)(SceneObject&);

  explicit LoadContext(SceneObject* owner = nullptr);
  ~LoadContext();

  SceneObject* Owner() const { return owner_; }
  void SetOwner(SceneObject* owner) { owner_ = owner; }

  SceneObject& FindObject(const Node& path);
  /// Like `FindObject`, but never the object that is being read or one below it, which may share its anchor's name.
  SceneObject& FindAnchor(const Node& path);
  Referable& Find(const Node& path, Selector select, const std::type_info& wanted);
  /// Like `Find`, but a path that ends in a star names every child of the object before it.
  std::vector<Handle> FindAll(const Node& path, Selector select, const std::type_info& wanted);

 private:
  struct Index;
  std::vector<SceneObject*> Candidates(const Node& path);
  SceneObject& Nearest(std::vector<SceneObject*> candidates, const Node& path) const;

  SceneObject* owner_;
  std::unique_ptr<Index> index_;  // of the whole scene, made at the first bare name
};

}  // namespace fm

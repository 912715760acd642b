/*
 * Carries out a tree node's changes of place, active flag and components, and its lookups by name.
 * The list that Siblings() yields must agree with parent_, so SetParent changes both together.
 * Lifecycle is told last, once the node's own fields are settled, because it works out what wakes
 * or sleeps from them.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/content/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_manager.h"

namespace fm {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
  for (Component* component : components_) delete component;
  for (SceneObject* child : children_) delete child;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Use<Lifecycle>().RefreshActive(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent_ ? parent_->children_ : Scenes().roots_; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_ || dying_ || (parent && parent->dying_)) return;
  if (parent && parent->IsInside(*this)) return Log::Error(Path() + " cannot become its own descendant");
  // Read before the relinking, after which both would already follow the new parent.
  const Pose pose = GetPose();
  const Vec3 scale = Scale();
  // Scene loads look at the flag of roots, so a node that becomes a root takes over its old
  // root's. Root() needs the old parent_ for that.
  survivor_ = !parent && Root().survivor_;
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  MarkStale();
  if (keep == Keep::WorldPose) {
    SetPose(pose);
    const Vec3 inherited = Scale();
    // With local scale 1 and world scale 2, a new parent scaled by 4 makes Scale() read 4, so the
    // local scale becomes 1 * 2 / 4 = 0.5. If an axis has length 0 there is nothing to divide by,
    // and the local scale stays.
    if (inherited.x * inherited.y * inherited.z > 0) SetLocalScale(LocalScale() * scale / inherited);
  }
  Use<Lifecycle>().RefreshActive(*this);
}

SceneObject& SceneObject::Root() { return parent_ ? parent_->Root() : *this; }

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<SceneObject*> queue = children_;
  // Breadth first, so the nearest match wins. For "A/B", an A without a B below it does not end
  // the search.
  for (size_t next = 0; next < queue.size(); ++next) {
    SceneObject* object = queue[next];
    if (object->name_ == name) {
      if (slash == std::string_view::npos) return object;
      if (SceneObject* found = object->Find(path.substr(slash + 1))) return found;
    }
    queue.insert(queue.end(), object->children_.begin(), object->children_.end());
  }
  return nullptr;
}

void SceneObject::Destroy(float delay) { Use<Lifecycle>().DestroyLater(*this, delay); }
void SceneObject::DestroyNow() { Use<Lifecycle>().DestroyNow(*this); }

Component& SceneObject::Attach(const TypeInfo& type) {
  Component* component = type.create();
  component->object_ = this;
  component->type_ = &type;
  component->order_ = type.order;
  components_.push_back(component);
  return *component;
}

Component& SceneObject::Add(const TypeInfo& type) {
  Component& component = Attach(type);
  Use<Lifecycle>().Reconcile(component);
  return component;
}

bool SceneObject::Send(std::string_view action, const std::vector<std::string>& arguments) {
  bool received = false;
  // By index, since an action may add a component and move the vector's storage. The |= does not
  // short-circuit, so the rest are called after a success too.
  for (size_t i = 0; i < components_.size(); ++i) received |= components_[i]->Call(action, arguments);
  return received;
}

}  // namespace fm

/*
 * Builds live objects from definitions, or from other live objects. `Create` makes a sleeping tree
 * and notes what needs placing or filling; `Finish` then places, fills and checks it, and `Wake`
 * activates a spawned or copied tree. The notes are bare pointers into the definitions, which must
 * therefore outlive `Finish`. `Copy` uses none of these notes: it duplicates fields directly and
 * then redirects the references among them.
 */
#include "platform/content/object_builder.h"

#include <unordered_map>

#include "platform/content/load_context.h"
#include "platform/content/type_info.h"
#include "platform/scene/lifecycle.h"

namespace fm {

SceneObject& ObjectBuilder::Create(const ObjectDefinition& definition, SceneObject* parent) {
  SceneObject& object = Scenes().CreateAsleep(definition.name, parent);
  object.tag_ = definition.tag;
  object.layer_ = definition.layer;
  object.activeSelf_ = definition.active;
  object.SetLocal(definition.position, definition.rotation, definition.scale);
  // Noted before the children are made, so a parent is placed ahead of its descendants.
  if (!definition.at.IsNull() || !definition.in.IsNull()) placed_.push_back({&object, &definition});
  for (const ComponentDefinition& component : definition.components) {
    // "BoxCollider#feet" gives "BoxCollider"; a key without the sign is used whole.
    const std::string_view name = std::string_view(component.key).substr(0, component.key.find('#'));
    const TypeInfo& type = ComponentTypes::Need(name, component.fields);
    if (!type.create) component.fields.Fail(type.name + " is only a base of other components");
    components_.push_back({&object.Attach(type), &component});
  }
  for (const ObjectDefinition& child : definition.children) Create(child, &object);
  return object;
}

void ObjectBuilder::Place(LoadContext& context) {
  for (const auto& [object, definition] : placed_) {
    context.SetOwner(object);
    // The parent changes before the pose is set, since the local values would mean another place
    // under a new parent.
    if (!definition->in.IsNull()) {
      SceneObject& parent = context.FindAnchor(definition->in);
      // Must run while `parent_` is still the old one, as the object has to leave its old list of
      // siblings.
      std::erase(object->Siblings(), object);
      object->parent_ = &parent;
      parent.children_.push_back(object);
      object->MarkStale();
      strays_.push_back(object);
    }
    if (!definition->at.IsNull()) {
      // The position is turned by the anchor's rotation and then added. With the anchor at (10, 0,
      // 0), turned 90 degrees about z, a position of (1, 0, 0) lands at (10, 1, 0). The anchor's
      // scale plays no part.
      const Pose anchor = context.FindAnchor(definition->at).GetPose();
      object->SetPose(
          {anchor.position + anchor.rotation * definition->position, anchor.rotation * definition->rotation});
    }
  }
}

void ObjectBuilder::Fill(LoadContext& context) {
  static const std::vector<std::string> reserved = {"enabled", "order"};
  for (const auto& [component, definition] : components_) {
    const Node& fields = definition->fields;
    const TypeInfo& type = component->GetType();
    if (const Node* enabled = fields.Find("enabled")) component->enabled_ = enabled->AsBool();
    // A class with an "order" field of its own keeps that key for itself, and the component's
    // order is left alone.
    if (const Node* order = fields.Find("order"); order && !type.FindField("order")) component->order_ = order->AsInt();
    // Names such as "." and ".." in the fields start from the component's own object.
    context.SetOwner(&component->Object());
    type.ReadFields(fields, DescribedAddress(*component), context, reserved);
  }
}

void ObjectBuilder::Finish() {
  // One context serves both steps, so the name index is built at most once. Placing comes first
  // because a field may read an object's world position.
  LoadContext context;
  Place(context);
  Fill(context);
  // Checks wait until every component is filled, so one may look at the fields of another.
  for (const auto& [component, definition] : components_) {
    try {
      component->OnCheck();
    } catch (const ContentError& error) {
      // An error that knows its place passes unchanged; one that does not is reported at the
      // component's fields, with its class and object.
      if (error.HasLocation()) throw;
      definition->fields.Fail(component->GetType().name + " on " + component->Object().Name() + ": " + error.what());
    }
  }
}

std::vector<SceneObject*> ObjectBuilder::BuildScene(const std::vector<ObjectDefinition>& definitions) {
  ObjectBuilder builder;
  std::vector<SceneObject*> roots;
  for (const ObjectDefinition& definition : definitions) roots.push_back(&builder.Create(definition, nullptr));
  builder.Finish();
  // `in` may have hung an object under one that was not built here, where a walk down from the new
  // roots would miss it.
  roots.insert(roots.end(), builder.strays_.begin(), builder.strays_.end());
  return roots;
}

std::vector<SceneObject*> ObjectBuilder::ExchangeRoots(std::vector<SceneObject*> roots) {
  return std::exchange(Scenes().roots_, std::move(roots));
}

void ObjectBuilder::Wake(SceneObject& root, std::vector<SceneObject*> strays, const Placement& placement) {
  strays.insert(strays.begin(), &root);
  if (placement.wake) return Use<Lifecycle>().RefreshActive(strays);
  // Without waking, the root and the strays are switched off whatever their definitions say.
  // Objects below them keep their own flags.
  for (SceneObject* object : strays) object->activeSelf_ = false;
}

SceneObject& ObjectBuilder::Spawn(const ObjectDefinition& definition, const Placement& placement) {
  ObjectBuilder builder;
  SceneObject& root = builder.Create(definition, placement.parent);
  // Set before `Finish`, so anchors and fields that refer to the root see it in place. An `at` on
  // the root itself is applied later and wins.
  if (placement.pose) root.SetPose(*placement.pose);
  builder.Finish();
  Wake(root, builder.strays_, placement);
  return root;
}

SceneObject& ObjectBuilder::Copy(const SceneObject& original, const Placement& placement) {
  std::vector<const SceneObject*> originals;  // listed first, since the copy may be made inside the original
  original.Visit(Search::All, [&](const SceneObject& object) { originals.push_back(&object); });

  std::unordered_map<const Referable*, Referable*> copies;
  std::vector<Component*> components;
  for (const SceneObject* from : originals) {
    // The parent's copy must already be in the map, so the list has to name parents before their
    // children.
    auto* parent = from == &original ? placement.parent : static_cast<SceneObject*>(copies[from->Parent()]);
    SceneObject& to = Scenes().CreateAsleep(from->name_, parent);
    to.tag_ = from->tag_;
    to.layer_ = from->layer_;
    to.activeSelf_ = from->activeSelf_;
    to.SetLocal(from->LocalPosition(), from->LocalRotation(), from->LocalScale());
    copies[from] = &to;
    for (const Component* source : from->components_) {
      Component& copy = to.Attach(source->GetType());
      copy.enabled_ = source->enabled_;
      copy.order_ = source->order_;
      source->GetType().CopyFields(DescribedAddress(*source), DescribedAddress(copy));
      copies[source] = components.emplace_back(&copy);
    }
  }

  const std::function<void(Handle&)> remap = [&](Handle& handle) {
    // A target inside the original is swapped for its copy; a handle to something else stays. A
    // copied switch thus drives its own copied lamp, but still points to the same player outside.
    if (const auto copy = copies.find(handle.Target()); copy != copies.end()) handle = copy->second->GetHandle();
  };
  const ReferenceVisitor visitor{remap, [&](SignalBase& signal) { signal.Rebind(remap); }};
  // Runs after the copying is complete, since a field may refer to an object that comes later in
  // the list.
  for (Component* component : components) component->GetType().VisitFields(DescribedAddress(*component), visitor);

  auto& root = static_cast<SceneObject&>(*copies[&original]);
  if (placement.pose) root.SetPose(*placement.pose);
  // There are no strays to pass: the copies repeat the original's tree as it stands, so they are
  // all below the root.
  Wake(root, {}, placement);
  return root;
}

}  // namespace fm

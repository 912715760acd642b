/*
 * Turns the text of a signal's listeners into callbacks. Each text is cut into a call and an
 * optional target, and the class, action and arguments are resolved while content is read, so a
 * misspelt name fails with its place in the file. A call with " @ Object" is tied to its receiver
 * at once. A class call without one stores the owner's handle and looks for a receiver when it is
 * called.
 */
#include <fmt/core.h>

#include "platform/base/text.h"
#include "platform/content/codec.h"
#include "platform/scene/scene_manager.h"

namespace fm {
namespace {

Component* ComponentOn(const SceneObject& object, const TypeInfo& type) {
  for (Component* component : object.Components()) {
    if (component->GetType().Is(type.name)) return component;
  }
  return nullptr;
}

/// The nearest one at or above `from`; else the first in the scene, an active one for choice.
Component* NearestComponent(const SceneObject* from, const TypeInfo& type) {
  Component* found = nullptr;
  // A null `from` skips this climb and leaves the scene search alone.
  for (; from && !found; from = from->Parent()) found = ComponentOn(*from, type);
  for (const Search search : {Search::Active, Search::All}) {
    if (found) break;
    // The callback returns nothing that could end the visit, so its own check keeps a later match
    // from replacing the first.
    Scenes().Visit(search, [&](const SceneObject& object) {
      if (!found) found = ComponentOn(object, type);
    });
  }
  return found;
}

BoundAction Bind(const TypeInfo& type, std::string_view call, const Node& where, LoadContext& context) {
  const size_t colon = call.find(':');
  const std::string_view name = call.substr(0, colon);
  const std::string_view given = colon == std::string_view::npos ? "" : call.substr(colon + 1);
  // Tested before the lookup, so it works for a class that lists no such action.
  if (name == "SetEnabled") {
    const bool enabled = Node::Scalar(std::string(given), where.Where()).AsBool();
    return [enabled](Component& component) { component.SetEnabled(enabled); };
  }
  const ActionInfo* action = type.FindAction(name);
  if (!action) {
    std::vector<std::string> names;
    for (const ActionInfo& known : type.actions) names.push_back(known.name);
    where.Fail(fmt::format("{} has no action '{}'{}", type.name, name, Suggestion(name, names)));
  }
  std::vector<Node> arguments;
  // Commas separate arguments only if the action takes more than one: "Move:1,2" gives "1" and "2"
  // for two, but the single text "1,2" for one. A bare colon still makes one argument, so an
  // action that takes none fails on it.
  if (colon != std::string_view::npos) {
    for (const std::string_view text : action->argumentCount > 1 ? Split(given, ',') : std::vector{given}) {
      arguments.push_back(Node::Scalar(std::string(Trim(text)), where.Where()));
    }
  }
  if (arguments.size() != action->argumentCount) {
    where.Fail(fmt::format("{}.{} takes {} argument(s)", type.name, name, action->argumentCount));
  }
  return action->bind(arguments, context);
}

SignalBase::Listener ReadListener(const Node& node, LoadContext& context) {
  const std::string_view text = node.Text();
  const size_t at = text.find(" @ ");
  const std::string_view call = Trim(text.substr(0, at));
  SceneObject* target = nullptr;
  if (at != std::string_view::npos) {
    target = &context.FindObject(Node::Scalar(std::string(Trim(text.substr(at + 3))), node.Where()));
  }

  if (call == "Show" || call == "Hide") {
    if (!target) node.Fail(fmt::format("expected '{} @ Object'", call));
    return {target->GetHandle(), {}, std::string(text), [show = call == "Show"](Referable* object, const void*) {
              static_cast<SceneObject*>(object)->SetActive(show);
            }};
  }

  // The first dot ends the class name, so "Timer.Start:1.5" splits into "Timer" and "Start:1.5".
  const size_t dot = call.find('.');
  if (dot == std::string_view::npos) node.Fail(fmt::format("expected 'Class.Action', not '{}'", text));
  // The late-bound listener below captures this by reference, so it must outlive the signal.
  const TypeInfo& type = ComponentTypes::Need(call.substr(0, dot), node);
  const BoundAction action = Bind(type, call.substr(dot + 1), node, context);
  if (target) {
    const Component* receiver = ComponentOn(*target, type);
    if (!receiver) node.Fail(fmt::format("'{}' has no {}", target->Name(), type.name));
    return {receiver->GetHandle(), {}, std::string(call), [action](Referable* component, const void*) {
              action(*static_cast<Component*>(component));
            }};
  }
  // Found when it is called, since the receiver may be a survivor of another scene or be made later.
  return {context.Owner() ? context.Owner()->GetHandle() : Handle{},
          {},
          std::string(call),
          [action, &type](Referable* from, const void*) {
            Component* receiver = NearestComponent(static_cast<SceneObject*>(from), type);
            if (!receiver) throw MissingReference("no " + type.name + " is there to call");
            action(*receiver);
          }};
}

}  // namespace

// Adds to the signal without clearing it first. Nothing adds no listener, and a map fails in
// `Items`.
void ReadListeners(const Node& node, SignalBase& signal, LoadContext& context) {
  for (const Node& item : node.IsScalar() ? std::vector{node} : node.Items()) signal.Add(ReadListener(item, context));
}

}  // namespace fm

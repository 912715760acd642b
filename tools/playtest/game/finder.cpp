/*
 * Resolves the names used in scripts to scene objects, buttons and field values. `FindObjects`
 * reads a name as a class member, a tag or a path, in that order, and the button functions build
 * on it by adding bindings and label texts. A `Find` function gives an empty result when nothing
 * matches, while its `Need` counterpart throws `StepFailed` with a reason. Nothing is kept between
 * calls, so each answer reflects the scene at that moment.
 */
#include "playtest/game/finder.h"

#include "platform/base/text.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/text.h"
#include "playtest/game/view.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

constexpr std::string_view kTagPrefix = "tag:";

/// "Class.member", or "Class.member:argument".
struct MemberName {
  // `type` stays null when there is no dot or the class is unknown, and callers take that to mean
  // that the name is not a member. If `Door` is a known class, "Door.key:2" gives that type, the
  // member "key" and the index 2.
  explicit MemberName(std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return;
    type = ComponentTypes::Find(name.substr(0, dot));
    const std::vector<std::string_view> pieces = Split(name.substr(dot + 1), ':');
    member = pieces[0];
    if (pieces.size() > 1) index = ParseInt(pieces[1]);
  }

  const TypeInfo* type = nullptr;
  std::string member;
  std::optional<int> index;
};

/// An active one for choice.
Component* FirstComponent(const TypeInfo& type) {
  Component* found = nullptr;
  // Inactive objects are searched only when the active ones hold no such component. The visit runs
  // on to its end, so `!found` is what keeps the first match.
  for (const Search search : {Search::Active, Search::All}) {
    Scenes().Visit(search, [&](const SceneObject& object) {
      for (Component* component : object.Components()) {
        if (!found && component->GetType().Is(type.name)) found = component;
      }
    });
    if (found) break;
  }
  return found;
}

// The objects that a field's handles point to, or just one of them if the name has an index. The
// type must be set and the field must exist, which `CheckFieldName` has to establish first, since
// both are dereferenced untested.
std::vector<SceneObject*> ObjectsInField(const MemberName& name) {
  std::vector<SceneObject*> objects;
  const Component* component = FirstComponent(*name.type);
  if (!component) return objects;
  int index = 0;
  const auto take = [&](Handle& handle) {
    // Empty handles are counted too, so an index is the place in the field: with the first handle
    // empty, index 1 still means the second.
    if ((name.index && *name.index != index++) || !handle.Target()) return;
    // A handle to a component stands for the object that carries it.
    auto* part = dynamic_cast<Component*>(handle.Target());
    objects.push_back(part ? &part->Object() : static_cast<SceneObject*>(handle.Target()));
  };
  const FieldInfo& field = *component->GetType().FindField(name.member);
  field.ops->visit(field.locate(DescribedAddress(*component)), {take, [](SignalBase&) {}});
  return objects;
}

// Matches a path from its end. The last part must be the object's own name, and the rest may match
// at any ancestor, so levels can be skipped: "House/Key" finds a Key in a Room in the House.
// Without a slash, `slash + 1` wraps to 0 and the whole path is compared.
bool HasPath(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object.Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (HasPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

bool IsBoundTo(const Button& button, const std::string& name) {
  for (const SignalBase* signal : {&button.onClick, &button.onPress, &button.onRelease}) {
    for (const std::string& binding : signal->Bindings()) {
      // The colon keeps longer names out: "Door.Open" matches the binding "Door.Open:3" but not
      // "Door.OpenAll".
      if (binding == name || binding.starts_with(name + ":")) return true;
    }
  }
  return false;
}

bool Reads(const Button& button, const std::string& text) {
  return std::ranges::any_of(button.Object().GetAllInChildren<Text>(),
                             [&](Text* label) { return label->text == text; });
}

}  // namespace

std::vector<SceneObject*> FindObjects(const std::string& name) {
  std::vector<SceneObject*> objects;
  if (const MemberName member(name); member.type) {
    // An action belongs to no object, but buttons may be bound to it. The empty list lets
    // `FindButtons` go on to the bindings, where `CheckFieldName` would throw.
    if (member.type->FindAction(member.member)) return objects;
    CheckFieldName(name);
    objects = ObjectsInField(member);
  } else if (name.starts_with(kTagPrefix)) {
    objects = Scenes().FindAllByTag(name.substr(kTagPrefix.size()), Search::All);
  } else {
    Scenes().Visit(Search::All, [&](SceneObject& object) {
      if (HasPath(object, name)) objects.push_back(&object);
    });
  }
  // Callers judge by the first element whether any object is active. Within each half the order of
  // the search is kept.
  std::ranges::stable_partition(objects, &SceneObject::IsActive);
  return objects;
}

SceneObject& NeedObject(const std::string& name) {
  std::vector<SceneObject*> objects = FindObjects(name);
  if (objects.empty()) {
    std::vector<std::string> names;
    Scenes().Visit(Search::Active, [&](const SceneObject& object) { names.push_back(object.Name()); });
    throw StepFailed(fmt::format("there is no '{}'{}", name, Suggestion(name, names)));
  }
  if (!objects[0]->IsActive()) throw StepFailed(fmt::format("{} is switched off", objects[0]->Path()));
  std::erase_if(objects, [](const SceneObject* object) { return !object->IsActive(); });
  const Vec3 eye = ViewPosition();
  return **std::ranges::min_element(objects, {},
                                    [&](SceneObject* object) { return Distance(object->Position(), eye); });
}

// Takes buttons found by object name first, then those found by binding or text. A button that
// matches in both ways is listed twice.
std::vector<Button*> FindButtons(const std::string& name) {
  std::vector<Button*> buttons;
  const std::vector<SceneObject*> objects = FindObjects(name);
  for (const SceneObject* object : objects) {
    if (Button* button = object->Get<Button>()) buttons.push_back(button);
  }
  for (Button* button : Scenes().FindAll<Button>(Search::All)) {
    if (IsBoundTo(*button, name) || Reads(*button, name)) buttons.push_back(button);
  }
  if (!buttons.empty()) return buttons;
  // A holder of one button, or a button's picture or label.
  for (const SceneObject* object : objects) {
    const std::vector<Button*> inside = object->GetAllInChildren<Button>();
    // Exactly one button inside is taken as the one meant. With none or several inside, the
    // nearest answer is a button that the object is itself a part of.
    if (Button* button = inside.size() == 1 ? inside[0] : object->GetInParent<Button>()) buttons.push_back(button);
  }
  return buttons;
}

// Tests from the button's own state to what lies over its centre, and returns the first reason
// that applies. Callers treat an empty string as usable.
std::string Obstacle(const Button& button) {
  if (!button.IsShown()) return "is hidden";
  if (!button.usable) return "is unusable";
  const Vec2 centre = ScreenPositionOf(button.Object());
  const Element* top = Ui().ElementAt(centre);
  if (top == &button) return "";
  // If the touch meets nothing, or only something that contains the button, then no other element
  // covers it: its centre is outside the visible part.
  if (!top || button.Object().IsInside(top->Object())) return "is off the screen or scrolled out of view";
  return "is covered by " + top->Object().Path();
}

Button* FindUsableButton(const std::string& name) {
  for (Button* button : FindButtons(name)) {
    if (Obstacle(*button).empty()) return button;
  }
  return nullptr;
}

Button& NeedButton(const std::string& name) {
  if (Button* button = FindUsableButton(name)) return *button;
  std::vector<Button*> buttons = FindButtons(name);
  if (buttons.empty()) throw StepFailed(fmt::format("there is no button '{}'", name));
  // The failure is told of a shown button if there is one, as its obstacle says more than that
  // another is hidden.
  std::ranges::stable_partition(buttons, &Button::IsShown);
  throw StepFailed(fmt::format("{} {}", buttons[0]->Object().Path(), Obstacle(*buttons[0])));
}

std::vector<Button*> UsableButtons() {
  std::vector<Button*> buttons = Scenes().FindAll<Button>();
  std::erase_if(buttons, [](const Button* button) { return !Obstacle(*button).empty(); });
  return buttons;
}

bool IsVisible(const SceneObject& object) {
  const Canvas* canvas = object.GetInParent<Canvas>();
  // An object outside any canvas only has to be active.
  return object.IsActive() && (!canvas || canvas->IsRunning());
}

std::optional<std::string> FieldValue(const std::string& name) {
  CheckFieldName(name);
  const MemberName member(name);
  const Component* component = FirstComponent(*member.type);
  if (!component) return std::nullopt;
  const FieldInfo& field = *component->GetType().FindField(member.member);
  return field.ops->print(field.locate(DescribedAddress(*component)));
}

void CheckFieldName(const std::string& name) {
  const MemberName member(name);
  if (!member.type) throw BadScript(fmt::format("'{}' names no component class and field", name));
  if (member.type->FindField(member.member)) return;
  // Actions are offered along with fields, so a misspelt action gets a suggestion as well.
  std::vector<std::string> names;
  for (const FieldInfo& field : member.type->fields) names.push_back(field.name);
  for (const ActionInfo& action : member.type->actions) names.push_back(action.name);
  throw BadScript(fmt::format("{} has no '{}'{}", member.type->name, member.member, Suggestion(member.member, names)));
}

}  // namespace fm::playtest

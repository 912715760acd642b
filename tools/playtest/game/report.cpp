/*
 * Puts the interface, the stored settings and scene objects into lines of text. What is on the
 * screen is gathered by `Drawn`, which walks the interface once for each kind of element and keeps
 * those that can be seen. The other functions only format what they are given or what `Drawn`
 * returns.
 */
#include "playtest/game/report.h"

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "platform/ui/walk.h"
#include "playtest/game/finder.h"

namespace fm::playtest {
namespace {

// Collects the elements of one class in the order of the walk. An element that hides all beneath
// it empties the list, so what remains was drawn after it.
template <class Kind>
std::vector<const Kind*> Drawn() {
  std::vector<const Kind*> drawn;
  const auto before = [&](const Element& element, const Appearance& appearance) {
    // Comes before the element's own test, so that a covering element of the wanted class is
    // itself listed.
    if (element.HidesAllBeneath(appearance)) drawn.clear();
    const auto* match = dynamic_cast<const Kind*>(&element);
    // Elements that are fully transparent, or whose box lies wholly outside the clip area, are
    // left out.
    if (match && appearance.tint.a > 0 && !appearance.box.Bounds().Within(appearance.clip).IsEmpty()) {
      drawn.push_back(match);
    }
  };
  WalkInterface(Input().ScreenSize(), before, [](auto&&...) {});
  return drawn;
}

std::string DescribeButton(const Button& button) {
  // The position is the upper left corner with Y counted from the top, as `swipe` takes it: on a
  // screen 1080 high, a box whose upper edge is at 1000 is printed at 80.
  const Area area = BoxOf(button.Object()).Bounds();
  const SceneObject* parent = button.Object().Parent();
  const std::string obstacle = Obstacle(button);
  return fmt::format("button {}/{} [{}] at {:.0f},{:.0f} size {:.0f}x{:.0f}{}", parent ? parent->Name() : "",
                     button.Object().Name(), fmt::join(button.onClick.Bindings(), ", "), area.min.x,
                     Input().ScreenSize().y - area.max.y, area.Size().x, area.Size().y,
                     obstacle.empty() ? "" : " (" + obstacle + ")");
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Text* text : Drawn<Text>()) {
    // The text's own colour is tested here, apart from the tint that `Drawn` has tested.
    if (!text->text.empty() && text->color.a > 0) texts.push_back(text->text);
  }
  return texts;
}

// Keeps the three types apart: strings are quoted and escaped, and `#` keeps the decimal point of
// a whole float, so that it does not read as an integer.
std::string Spell(const StoredSettings::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("{:?}", *text);
  if (const auto* number = std::get_if<float>(&value)) return fmt::format("{:#}", *number);
  return std::to_string(std::get<int>(value));
}

std::vector<std::string> DescribeInterface() {
  std::vector<std::string> lines{fmt::format("scene {}, time scale {:g}", Scenes().ActiveScene(), Clock().Scale())};
  for (const Button* button : Drawn<Button>()) lines.push_back(DescribeButton(*button));
  for (const std::string& text : VisibleTexts()) lines.push_back(fmt::format("text \"{}\"", text));
  return lines;
}

std::vector<std::string> DescribeSettings(const StoredSettings& settings) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : settings.All()) lines.push_back(fmt::format("stored {} {}", key, Spell(value)));
  return lines;
}

// The first line is the object itself, followed by one for each component. Disabled components and
// inactive objects are marked and not left out, so the lines also explain why something does not
// respond.
std::vector<std::string> DescribeObject(const SceneObject& object) {
  const Vec3 at = object.Position();
  const Vec3 turn = object.Euler();
  std::vector<std::string> lines{
      fmt::format("{} at [{:.2f}, {:.2f}, {:.2f}] turned [{:.0f}, {:.0f}, {:.0f}] tag \"{}\" layer {}{}", object.Path(),
                  at.x, at.y, at.z, turn.x, turn.y, turn.z, object.Tag(), object.GetLayer().Name(),
                  object.IsActive() ? "" : " (switched off)")};
  for (const Component* component : object.Components()) {
    lines.push_back(fmt::format("  {}{}: {}", component->GetType().name, component->IsEnabled() ? "" : " (disabled)",
                                component->GetType().PrintFields(DescribedAddress(*component))));
  }
  return lines;
}

}  // namespace fm::playtest

/*
 * Examines the interface as it stands for buttons with too small a touch area and for texts that
 * are too small or cut off by the screen. Buttons are measured by probing which element a touch
 * would meet, texts by the boxes they are drawn in. Both inspections add lines to one shared list,
 * and an empty list means that nothing was found.
 */
#include "playtest/game/screen_flaws.h"

#include <fmt/format.h>

#include "platform/input/input.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"
#include "platform/ui/touch/touch_targets.h"
#include "platform/ui/walk.h"
#include "playtest/game/finder.h"

namespace fm::playtest {
namespace {

// Canvas units.
constexpr float kSmallestText = 16;
// The shortfall that is tolerated, both in a button's touch area and in the part of a text beyond
// the screen.
constexpr float kSlack = 4;

/// How far from its centre the button takes touches, in canvas units, up to a fingertip.
float Reach(const Button& button, Vec2 direction) {
  const Vec2 centre = ScreenPositionOf(button.Object());
  float units = 0;
  while (units < TouchTargets::kFingertip &&
         Ui().ElementAt(centre + direction * (units + 1) * Canvas::PixelsPerUnit()) == &button) {
    ++units;
  }
  return units;
}

void InspectButtons(std::vector<std::string>& flaws) {
  for (const Button* button : UsableButtons()) {
    if (button->Object().GetInParent<ScrollArea>()) continue;  // it may be half scrolled away
    // Opposite reaches are added, so 20 to the left and 15 to the right make a width of 35.
    const float width = Reach(*button, {-1, 0}) + Reach(*button, {1, 0});
    const float height = Reach(*button, {0, -1}) + Reach(*button, {0, 1});
    if (std::min(width, height) < TouchTargets::kFingertip - kSlack) {
      flaws.push_back(fmt::format("{} takes touches over only {}x{}", button->Object().Path(), width, height));
    }
  }
}

void InspectTexts(std::vector<std::string>& flaws) {
  const auto inspect = [&](Element& element, const Appearance& appearance) {
    // Whatever was found beneath a covering element cannot be seen, so those flaws are dropped.
    if (element.HidesAllBeneath(appearance)) flaws.clear();
    auto* text = dynamic_cast<Text*>(&element);
    if (!text || text->text.empty() || appearance.tint.a == 0) return;
    const SceneObject& object = text->Object();
    if (const float size = text->FittedSize(appearance.box.size); size < kSmallestText) {
      flaws.push_back(fmt::format("{} is drawn at size {:.0f}", object.Path(), size));
    }
    // Text that scrolls or stands in the world may lie partly off the screen without being a flaw.
    if (object.GetInParent<ScrollArea>() || object.GetInParent<Canvas>()->inWorld) return;
    const Area bounds = appearance.box.Bounds();
    // What is lost in each direction, in pixels: a text 300 wide with 280 on the screen has lost
    // 20. The slack is converted to pixels to match.
    const Vec2 lost = bounds.Size() - bounds.Within({Vec2(0), Input().ScreenSize()}).Size();
    if (std::max(lost.x, lost.y) > kSlack * Canvas::PixelsPerUnit()) {
      flaws.push_back(fmt::format("{} runs off the screen", object.Path()));
    }
  };
  WalkInterface(Input().ScreenSize(), inspect, [](auto&&...) {});
}

}  // namespace

std::vector<std::string> ScreenFlaws() {
  std::vector<std::string> flaws;
  // Texts go first, because `InspectTexts` may clear the whole list and would wipe out the flaws
  // of buttons found before it.
  InspectTexts(flaws);
  InspectButtons(flaws);
  return flaws;
}

}  // namespace fm::playtest

#include "platform/input/input.h"
#include "playtest/commands/commands.h"
#include "playtest/game/finder.h"
#include "playtest/game/hand.h"

namespace fm::playtest {
namespace {

constexpr float kSwipeSeconds = 0.3f;

Vec2 TakePair(Line& line) {
  const float x = line.TakeNumber("X");
  return {x, line.TakeNumber("Y")};
}

Step TapButton(Line& line) {
  return GivesInput([name = line.Take("BUTTON")](Session& session) { Tap(session, NeedButton(name)); });
}

Step HoldButton(Line& line) {
  const std::string name = line.Take("BUTTON");
  return GivesInput([name, seconds = line.TakeSeconds()](Session& session) { Tap(session, NeedButton(name), seconds); });
}

Step SwipeScreen(Line& line) {
  const Vec2 from = TakePair(line);
  const Vec2 to = TakePair(line);
  const float seconds = line.AtEnd() ? kSwipeSeconds : line.TakeSeconds();
  return GivesInput([=](Session& session) {
    const float height = Input().ScreenSize().y;
    Swipe(session, {from.x, height - from.y}, {to.x, height - to.y}, seconds);
  });
}

Step Back(Line& /*line*/) {
  return GivesInput([](Session& session) { PressKey(session, Key::Escape); });
}

}  // namespace

Commands GestureCommands() {
  return {{"tap", TapButton}, {"hold", HoldButton}, {"swipe", SwipeScreen}, {"back", Back}};
}

}  // namespace fm::playtest

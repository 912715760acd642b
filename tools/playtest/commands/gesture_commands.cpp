/*
 * Turns the script words for taps, swipes, keys and videos into steps. Each parser takes its
 * arguments from the line straight away and returns a closure that holds only those values.
 * Buttons and objects are looked up inside the closure, so a name means whatever the scene holds
 * when the step runs. The gestures themselves are played by the functions of `hand.h`, and a step
 * that cannot go on throws `StepFailed`.
 */
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/channel/video_reel.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "playtest/commands/commands.h"
#include "playtest/game/finder.h"
#include "playtest/game/hand.h"
#include "playtest/game/view.h"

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
  return GivesInput(
      [name, seconds = line.TakeSeconds()](Session& session) { Tap(session, NeedButton(name), seconds); });
}

Step SwipeScreen(Line& line) {
  const Vec2 from = TakePair(line);
  const Vec2 to = TakePair(line);
  // The time may be left out, so the end of the line has to be tested before it is taken.
  const float seconds = line.AtEnd() ? kSwipeSeconds : line.TakeSeconds();
  return GivesInput([=](Session& session) {
    // Scripts count Y down from the top, the input up from the bottom: on a screen 1080 high, a Y
    // of 100 becomes 980.
    const float height = Input().ScreenSize().y;
    Swipe(session, {from.x, height - from.y}, {to.x, height - to.y}, seconds);
  });
}

Step TouchObject(Line& line) {
  return GivesInput([name = line.Take("OBJECT")](Session& session) {
    const SceneObject& object = NeedObject(name);
    if (object.GetInParent<Canvas>()) return TapAt(session, ScreenPositionOf(object));
    const Vec3 point =
        FindAim(object, ViewPosition(), kAnyDistance, PhysicsWorld::DefaultLayers()).value_or(CentreOf(object));
    const Vec3 pixel = NeedCamera().WorldToScreen(point);
    // A point behind the camera can still land within the screen's width and height, so its depth
    // is tested too.
    if (pixel.z <= 0 || !Area{Vec2(0), Input().ScreenSize()}.Contains(pixel))
      throw StepFailed("it is not on the screen");
    TapAt(session, pixel);
  });
}

Step Back(Line& /*line*/) {
  return GivesInput([](Session& session) { PressKey(session, Key::Escape); });
}

Step Video(Line& line) {
  return GivesInput([finish = line.TakeEither("finish", "close")](Session& session) {
    const Ref<VideoReel> reel = Scenes().Find<VideoReel>();
    if (!reel) throw StepFailed("no video is playing");
    if (!finish) Tap(session, NeedButton("VideoReel.Close"));
    constexpr float kLongestVideo = 60;  // seconds
    // The reference turns null once the reel is gone, and that is what ends the wait, whether it
    // was closed or played out.
    if (!session.WaitUntil([&] { return !reel; }, kLongestVideo)) throw StepFailed("the video does not end");
  });
}

}  // namespace

Commands GestureCommands() {
  return {{"tap", TapButton},     {"hold", HoldButton}, {"swipe", SwipeScreen},
          {"touch", TouchObject}, {"back", Back},       {"video", Video}};
}

}  // namespace fm::playtest

/*
 * Plays fingers, keys and the mouse into a canvas of overlapping controls and checks which control
 * answers. Input is queued through Input() and takes effect when frames run, so the tests
 * alternate between the two. Buttons report into one shared list, heard, whose order shows
 * presses, releases and clicks as they came. A probe on the look pad adds up the turn and the
 * presses, once per frame and once per fixed step, so that the two views can be compared.
 */
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/touch_pad.h"
#include "support/game_test.h"

namespace fm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sums what a look camera would turn by, and counts the edges that it sees.
class InputProbe : public Component {
 public:
  void OnFixedStep() override { Note(inSteps); }
  void OnFrame() override { Note(inFrames); }

  struct Totals {
    float degrees = 0;
    int presses = 0;
  } inSteps, inFrames;

 private:
  void Note(Totals& totals) {
    // The axis is a rate, so it is multiplied by the time that has passed; that makes the sum
    // independent of how many frames or steps the drag is cut into.
    totals.degrees += Object().Get<LookPad>()->Horizontal() * LookPad::kDegreesPerAxisSecond * Clock().Delta();
    totals.presses += Input().WasPointerPressed() ? 1 : 0;
  }
};

class TouchTest : public GameTest {
 protected:
  TouchTest() {
    // Jump lies exactly over Under and comes later in the list, so it is the topmost of the two.
    // The dim starts switched off, for the tests that cover the controls.
    Build(R"(
      Canvas: {}
      children:
        - {name: Pad, LookPad: {}}
        - {from: ui/joystick}
        - {name: Under, Rect: {}, position: [300, 0], Button: {}}
        - {name: Jump, Rect: {}, position: [300, 0], Button: {keys: [Space, Escape]}}
        - name: List
          from: ui/list
          with: {size: [200, 200]}
          position: [-300, 200]
          parts: {Content: {children: [{name: Row, Rect: {size: [200, 600]}, Button: {}}]}}
        - {from: ui/dim, active: false})");
    for (Button* button : Scenes().FindAll<Button>()) {
      const std::string name = button->Object().Name();
      // The name is captured by value because the handler outlives this turn of the loop; the list
      // is reached through the fixture.
      button->onPress.Add([=, this] { heard.push_back(name + " down"); });
      button->onRelease.Add([=, this] { heard.push_back(name + " up"); });
      button->onClick.Add([=, this] { heard.push_back(name + " click"); });
    }
    // The probe must sit on the pad's own object, where it looks for the LookPad.
    probe = &Named("Pad").Add<InputProbe>();
    RunFrames(1);
  }

  static Vec2 At(const char* name) { return ScreenPositionOf(Named(name)); }
  static LookPad& Pad() { return *Named("Pad").Get<LookPad>(); }
  static Joystick& Stick() { return *Named("Joystick").Get<Joystick>(); }

  // The whole gesture is queued before a frame runs, so this also shows that a touch shorter than
  // a frame is not lost.
  void Drag(Vec2 from, Vec2 to) {
    Input().TouchDown(1, from);
    Input().TouchMove(1, to);
    Input().TouchUp(1, to);
    RunFrames(2);
  }
  void TapKey(Key key) {
    Input().SetKey(key, true);
    Input().SetKey(key, false);
    RunFrames(2);
  }

  std::vector<std::string> heard;
  InputProbe* probe = nullptr;
};

TEST_F(TouchTest, ATapClicksTheTopmostButtonAndADragDoesNot) {
  Drag(At("Jump"), At("Jump") + Vec2(5, 0));
  // Taking the list out empties it for the second drag. A slip of 5 pixels still clicks, one of 40
  // does not.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Jump down", "Jump up", "Jump click"));
  Drag(At("Jump"), At("Jump") + Vec2(40, 0));
  EXPECT_THAT(heard, ElementsAre("Jump down", "Jump up"));
}

TEST_F(TouchTest, AFingerDoesNotFallThroughAButtonThatVanishes) {
  Input().TouchDown(1, At("Jump"));
  RunFrames(1);
  Named("Jump").SetActive(false);
  Input().TouchMove(1, At("Jump") + Vec2(10, 0));
  RunFrames(1);
  Input().TouchUp(1, At("Jump"));
  RunFrames(1);
  // The finger stays with the button it pressed: hiding Jump releases it without a click, and
  // neither Under nor the pad beneath takes the finger over.
  EXPECT_THAT(heard, ElementsAre("Jump down", "Jump up"));
  EXPECT_EQ(probe->inFrames.degrees, 0);
}

TEST_F(TouchTest, CoveredUnusableAndSwitchedOffControlsGetNothing) {
  Button& jump = *Named("Jump").Get<Button>();
  const std::function<void(bool)> hindrances[] = {[](bool on) { Named("Dim").SetActive(on); },
                                                  [&](bool on) { jump.usable = !on; },
                                                  [](bool on) { Scenes().Find<Canvas>()->SetEnabled(!on); }};
  // Each hindrance is lifted before the next is tried, so each one has to silence both the touch
  // and the key by itself.
  for (const auto& hinder : hindrances) {
    hinder(true);
    Drag(At("Jump"), At("Jump"));
    TapKey(Key::Space);
    EXPECT_THAT(heard, IsEmpty());
    hinder(false);
  }
  // With the hindrances gone the same key works again, which shows that the silence above was
  // their doing and that no earlier tap was merely delayed.
  TapKey(Key::Space);
  EXPECT_THAT(heard, ElementsAre("Jump down", "Jump up", "Jump click"));
}

TEST_F(TouchTest, EscapeIsTheBackKeyUnlessAButtonTakesIt) {
  for (const bool shown : {true, false}) {
    Named("Jump").SetActive(shown);
    Input().SetKey(Key::Escape, true);
    RunFrames(1);
    EXPECT_EQ(Input().WasBackPressed(), !shown);
    // The key is let go and a frame run, so that the second round sees a fresh press.
    Input().SetKey(Key::Escape, false);
    RunFrames(1);
  }
}

TEST_F(TouchTest, ThreeFingersWorkTogetherUntilFocusIsLost) {
  Input().TouchDown(1, At("Joystick") + Vec2(0, 140));
  Input().TouchDown(2, At("Pad"));
  Input().TouchDown(3, At("Jump"));
  Input().SetKey(Key::D, true);
  RunFrames(1);
  // D is held as well, yet the stick reads its finger alone: fully up, with nothing sideways. The
  // pad is touched but has no axes, as its finger has not moved.
  EXPECT_EQ(Stick().Axes(), Vec2(0, 1));
  EXPECT_TRUE(Pad().IsTouched());
  EXPECT_EQ(Pad().Axes(), Vec2(0));

  Input().ReleaseEverything();
  RunFrames(1);
  EXPECT_EQ(Stick().Axes(), Vec2(0));
  EXPECT_FALSE(Pad().IsTouched());
  // Losing the touches releases the button but does not count as a click.
  EXPECT_THAT(heard, ElementsAre("Jump down", "Jump up"));
}

TEST_F(TouchTest, FramesAndFixedStepsSeeTheSameTurnAndOnePressAtAnyRate) {
  for (const double rate : {24.0, 60.0, 144.0}) {
    probe->inFrames = probe->inSteps = {};
    Input().TouchDown(1, At("Pad"));
    // The 21 moves run from 0 to 20 * 5 = 100 pixels, the first of them to where the finger
    // already is.
    for (int frame = 0; frame <= 20; ++frame) {
      Input().TouchMove(1, At("Pad") + Vec2(5 * frame, 0));
      RunFrames(1, 1 / rate);
    }
    // The extra frames let the last of the turn reach both sums before the finger lifts; those
    // after the lift would show a turn or press that comes too late.
    RunFrames(4, 1 / rate);
    Input().TouchUp(1, At("Pad") + Vec2(100, 0));
    RunFrames(4, 1 / rate);
    for (const InputProbe::Totals& totals : {probe->inFrames, probe->inSteps}) {
      EXPECT_NEAR(totals.degrees, 100 * Pad().degreesPerUnit, 0.01) << rate;
      EXPECT_EQ(totals.presses, 1) << rate;
    }
  }
}

TEST_F(TouchTest, TheMouseIsAFingerOnThePadWhileNothingWantsATap) {
  int touches = 0;
  Pad().onTouched.Add([&] { ++touches; });
  const auto nudge = [this] {
    Input().MoveMouse({10, 0});
    RunFrames(1);
  };
  nudge();
  RunSeconds(0.5);
  // Without movement the mouse's touch still holds after 0.5 seconds and has ended by 0.7.
  EXPECT_TRUE(Pad().IsTouched());
  RunSeconds(0.2);
  EXPECT_FALSE(Pad().IsTouched());
  nudge();
  LookPad::TouchAnew();
  nudge();
  // One touch from the first nudge, one after the pause, and one because TouchAnew makes the next
  // movement start a new touch.
  EXPECT_EQ(touches, 3);

  const std::function<void(bool)> reasons[] = {[](bool on) { Named("Dim").SetActive(on); },
                                               [](bool on) { Clock().SetScale(on ? 0 : 1); },
                                               [](bool on) { Input().SetKey(Key::Alt, on); }};
  for (const auto& free : reasons) {
    for (const bool on : {true, false}) {
      free(on);
      nudge();
      EXPECT_EQ(Ui().PadForMouse() == nullptr, on);
      EXPECT_EQ(Pad().IsTouched(), !on);
    }
  }
}

TEST_F(TouchTest, AScrollAreaTakesOverADragAndClipsTouches) {
  const ScrollArea& list = *Named("List").Get<ScrollArea>();
  // The row is 600 tall in a list of 200, so it reaches past the edge. This point is 120 from the
  // middle, 20 beyond what shows, and belongs to the pad behind.
  EXPECT_EQ(Ui().ElementAt(At("List") - Vec2(0, 120)), &Pad());
  Drag(At("List"), At("List") + Vec2(0, 100));
  EXPECT_THAT(heard, ElementsAre("Row down", "Row up"));
  // The position runs from 1 down to 0 over the hidden 600 - 200 = 400, so 100 pixels bring it to
  // 1 - 100 / 400 = 0.75 or further.
  EXPECT_LE(list.Position().y, 0.75f);
  Drag(At("List"), At("List") + Vec2(0, 900));
  RunSeconds(1);
  EXPECT_FLOAT_EQ(list.Position().y, 0);
}

}  // namespace
}  // namespace fm

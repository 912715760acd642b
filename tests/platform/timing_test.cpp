/*
 * Checks when routines, scheduled calls and tweens advance and end, counted in frames of 1/60 s.
 * Each test starts work on one probe, runs frames, and compares the notes that the probe has
 * gathered, in order, or the object's transform. The notes lie in a list shared by all probes, and
 * taking them empties it, so each comparison covers only what happened since the one before. Work
 * started by a test does nothing visible until frames are run.
 */
#include "platform/timing/tweens.h"
#include "probe.h"

namespace fm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The text is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could outlive the caller's string during the wait. The probe is only pointed to, so it
// must outlive the routine or end it.
Routine NoteAfter(Probe* probe, float seconds, std::string what) {
  co_await Seconds(seconds);
  probe->Note(what);
}

class TimingTest : public GameTest {
 protected:
  TimingTest() {
    // The object and probe below are initialised before this body runs, so these frames already
    // include them. What they note while starting is then thrown away.
    RunFrames(7);
    Probe::Take();
  }
  void Note(float seconds, const char* what) { probe.Start(NoteAfter(&probe, seconds, what)); }

  SceneObject& object = Build("{name: A, Probe: {}}");
  Probe& probe = ProbeOn(object);
};

TEST_F(TimingTest, WaitsEndOnTheExactFrameAndInStartingOrder) {
  Note(0.05f, "first");
  Note(0.05f, "second");
  Note(0, "zero");
  EXPECT_THAT(Probe::Take(), IsEmpty());
  // At 60 frames a second, 0.05 s is exactly 3 frames: two must not be enough and the third must
  // be. A wait of zero still needs a frame to end.
  RunFrames(2);
  EXPECT_THAT(Probe::Take(), ElementsAre("A:zero"));
  RunFrames(1);
  EXPECT_THAT(Probe::Take(), ElementsAre("A:first", "A:second"));
}

// A frame is drawn only once the routines that wait for what it changed have answered it, however late in the frame
// the change came: here from a scheduled call, and from a routine that answered it in turn.
TEST_F(TimingTest, AConditionThatComesToHoldLaterInTheFrameIsAnsweredBeforeItIsDrawn) {
  struct Drawing : System {
    void Draw() override { Probe::heard.emplace_back("drawn"); }
  };
  engine->Add<Drawing>();
  // These are static so that the conditions can read them without captures, and are therefore
  // reset on the next line in case the test is repeated.
  static bool panelGone = false;
  static bool controlsShown = false;
  panelGone = controlsShown = false;
  probe.onHook = [](const std::string& what) { controlsShown |= what == "ping"; };
  // The probe is passed as a parameter, not captured: the closure is a temporary that is gone
  // after this statement, while the routine runs on and would read its captures from it.
  probe.Start([](Probe* self) -> Routine {
    co_await Until([] { return panelGone; });
    self->Note("tray shown");
  }(&probe));
  probe.Start([](Probe* self) -> Routine {
    co_await Until([] { return controlsShown; });
    panelGone = true;
    self->Note("panel gone");
  }(&probe));
  probe.Schedule(&Probe::Ping, 0.05f);
  for (int frame = 0; frame < 3; ++frame) engine->RunFrame(1.0 / 60);
  // In the third frame the ping sets controlsShown through the hook, which frees the second
  // routine; that sets panelGone, which frees the first, although it was started earlier. Both
  // answers must precede that frame's drawing.
  EXPECT_THAT(Probe::Take(), ElementsAre("drawn", "drawn", "A:ping", "A:panel gone", "A:tray shown", "drawn"));
}

TEST_F(TimingTest, RoutinesAndScheduledCallsEndForDifferentReasons) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> survivors;
  };
  // The cases share one object and run in order, each leaving its state to the next. Destruction
  // has to come last, since the probe can't be used after it.
  const std::vector<Case> cases = {
      {"disabled", [&] { probe.SetEnabled(false); }, {"A:routine", "A:ping", "A:ping", "A:pong"}},
      {"routines stopped", [&] { probe.StopRoutines(); }, {"A:ping", "A:ping", "A:pong"}},
      {"one call cancelled", [&] { probe.CancelCall(&Probe::Ping); }, {"A:routine", "A:pong"}},
      {"calls cancelled", [&] { probe.CancelCalls(); }, {"A:routine"}},
      {"deactivated", [&] { object.SetActive(false); }, {"A:ping", "A:ping", "A:pong"}},
      {"destroyed", [&] { object.SetActive(true), object.DestroyNow(); }, {}}};
  for (const Case& each : cases) {
    Note(0.5f, "routine");
    probe.Schedule(&Probe::Ping, 0.5f);
    probe.Schedule(&Probe::Ping, 0.5f);
    probe.Schedule(&Probe::Pong, 0.6f);
    each.act();
    // Drops what the act itself caused to be noted, such as the disabling, so that only the
    // survivors are compared.
    Probe::Take();
    // One second outlasts the longest wait of 0.6 s, so nothing is left over for the next case.
    RunSeconds(1);
    EXPECT_EQ(Probe::Take(), each.survivors) << each.name;
  }
}

TEST_F(TimingTest, ANestedRoutineThatDeactivatesItsObjectRunsOnToItsNextWait) {
  probe.Start([](Probe* self) -> Routine {
    co_await NoteAfter(self, 0.1f, "inner");
    self->Object().SetActive(false);
    self->Note("went on");
    co_await NextFrame();
    self->Note("too far");
  }(&probe));
  RunSeconds(1);
  // The deactivation is noted from within SetActive, hence between the two notes of the routine,
  // which ends only when it waits again.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:inner", "A:disabled", "A:went on"));
}

TEST_F(TimingTest, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
  Clock().SetScale(0);
  const int fixedSteps = probe.fixedSteps;
  Note(0.1f, "game");
  // First due after 0.1 s, then every 0.5 s: in the one second after time resumes it comes at 0.1
  // and 0.6, which makes two pings.
  probe.Schedule(&Probe::Ping, 0.1f, 0.5f);
  probe.Start([](Probe* self) -> Routine {
    co_await RealSeconds(0.1f);
    self->Note("real");
    co_await Until([] { return Clock().Scale() > 0; });
    self->Note("resumed");
  }(&probe));
  Tweens().MoveTo(object, {1, 0, 0}, {.time = 0.2f});
  Tweens().ScaleTo(object, Vec3(2), {.time = 0.2f, .realTime = true});
  RunSeconds(1);
  EXPECT_THAT(Probe::Take(), ElementsAre("A:real"));
  EXPECT_EQ(probe.fixedSteps, fixedSteps);
  EXPECT_EQ(object.Position().x, 0);
  EXPECT_EQ(object.LocalScale().x, 2);
  Clock().SetScale(1);
  RunSeconds(1);
  EXPECT_THAT(Probe::Take(), ElementsAre("A:resumed", "A:game", "A:ping", "A:ping"));
}

TEST_F(TimingTest, TurnsTakeTheShorterWayButKeepWholeTurnsBeyond360) {
  object.SetEuler({0, 10, 0});
  Tweens().RotateTo(object, {0, 330, 0}, {.ease = Ease::Linear});
  RunSeconds(0.5);
  // From 10 to 330 the shorter way is 40 degrees backwards, so half of it leads to -10, which is
  // 350.
  EXPECT_NEAR(object.Euler().y, 350, 0.1f);
  object.SetEuler({0, 0, 0});
  Tweens().RotateTo(object, {0, 760, 0}, {.ease = Ease::Linear});
  RunSeconds(0.25);
  // A quarter of 760 is 190. Had the target been reduced to 40 degrees, the angle would be 10
  // here.
  EXPECT_NEAR(object.Euler().y, 190, 0.1f);
}

TEST_F(TimingTest, TheNewerTweenWinsAndAShakeEndsWhereItBegan) {
  Tweens().MoveTo(object, {9, 0, 0}, {.time = 2, .onDone = {&probe, &Probe::Ping}});
  RunSeconds(0.5);
  Tweens().MoveTo(object, {0, 0, 0}, {.time = 0.5f, .onDone = {&probe, &Probe::Pong}});
  RunSeconds(2);
  // By now 2.5 s have passed, beyond the 2 s of the first move, yet its ping is not heard: a
  // replaced tween never reports that it is done.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:pong"));
  // The second shake begins while the first still holds the object off its place, and must
  // nevertheless end at the first one's origin.
  for (int shake = 0; shake < 2; ++shake) {
    Tweens().ShakePosition(object, Vec3(1));
    RunSeconds(0.2);
    EXPECT_NE(object.Position(), Vec3(0));
  }
  RunSeconds(1);
  EXPECT_EQ(object.Position(), Vec3(0));
  Tweens().MoveTo(object, {4, 0, 0}, {.speed = 4, .ease = Ease::Linear, .loop = TweenLoop::PingPong});
  RunSeconds(1.25);
  // A distance of 4 at speed 4 takes 1 s; the remaining 0.25 s leads back by 1, from 4 to 3.
  EXPECT_NEAR(object.Position().x, 3, 0.01f);
}

// A shake's reach at a moment, as a share of its amount: no axis strays further, and with reach some axis goes a
// good part of the way.
TEST_F(TimingTest, AShakeTakesItsTimeFromItsSpeedAndDiesAwayAlongItsEasing) {
  struct Case {
    const char* name;
    Vec3 amount;
    Tween how;
    std::vector<std::pair<double, float>> reachAt;  // seconds since the request, reach
    double overAt = 0;                              // seconds; 0 for a shake that repeats
  };
  const Vec3 three{1, 1, 1};
  // Its length is 5, so a speed of 10 gives 0.5 s and overrides the time of 2 s. With a loop the
  // delay comes before every round: still at 0.25 and 1.25, halfway through a shake at 0.75 and
  // 1.75.
  const Vec3 five{0, 3, 4};
  const std::vector<Case> cases = {
      {"no easing named: steadily", three, {.time = 2}, {{0.5, 0.75}, {1.5, 0.25}}, 2},
      {"a speed decides the time", five, {.time = 2, .speed = 10}, {{0.25, 0.5}}, 0.5},
      {"ease-out bounce",
       three,
       {.time = 2.75f, .ease = Ease::OutBounce},
       {{0.5, 0.75f}, {1, 0}, {1.5, 0.25f}, {2, 0}, {2.25, 0.0625f}},
       2.75},
      {"loop",
       five,
       {.time = 2, .speed = 10, .delay = 0.5f, .loop = TweenLoop::Loop},
       {{0.25, 0}, {0.75, 0.5f}, {1.25, 0}, {1.75, 0.5f}}},
      {"ping-pong: it dies away, then grows back",
       three,
       {.time = 0.5f, .delay = 0.5f, .loop = TweenLoop::PingPong},
       {{0.25, 0}, {0.6, 0.8f}, {0.9, 0.2f}, {1.25, 0}, {1.6, 0.2f}, {1.9, 0.8f}, {2.6, 0.8f}}},
  };
  for (const Case& each : cases) {
    object.SetPosition(Vec3(0));
    Tweens().ShakePosition(object, each.amount, each.how);
    double now = 0;
    for (const auto& [seconds, reach] : each.reachAt) {
      RunSeconds(seconds - now);
      now = seconds;
      float furthest = 0;
      for (int axis = 0; axis < 3; ++axis) {
        // An axis with no amount counts as 0, which avoids dividing by zero.
        const float share = each.amount[axis] == 0 ? 0 : std::abs(object.Position()[axis]) / each.amount[axis];
        EXPECT_LE(share, reach + 1e-4f) << each.name << " at " << seconds << " s";
        furthest = std::max(furthest, share);
      }
      if (reach > 0.2f) {
        EXPECT_GT(furthest, reach / 4) << each.name << " at " << seconds << " s";
      }
    }
    if (each.overAt > 0) {
      // The shake must still be visible one frame before its end and be exactly over, with no
      // remainder, one frame later.
      RunSeconds(each.overAt - 1.0 / 60 - now);
      EXPECT_NE(object.Position(), Vec3(0)) << each.name;
      RunFrames(1);
      EXPECT_EQ(object.Position(), Vec3(0)) << each.name;
      EXPECT_FALSE(Tweens().IsTweening(object)) << each.name;
    }
    // The repeating shakes never end by themselves and would run on into the next case.
    Tweens().Stop(object);
  }
}

}  // namespace
}  // namespace fm

/*
 * Checks the scene's rules: axes and angles, the order in which components wake, start and end,
 * loads, references, signals, copies, parents, names and the messages for bad content. Most tests
 * build objects from a few lines of text, act on them and compare the shared log of Probe. Calling
 * Probe::Take without a check drops entries that a step is not about.
 */
#include "probe.h"

namespace fm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = GameTest;

MATCHER_P(IsNear, expected, testing::PrintToString(Codec<Vec3>::Print(expected))) {
  *result_listener << Codec<Vec3>::Print(arg);
  return Distance(arg, expected) < 1e-3f;
}

TEST(Space, IsLeftHandedWithAnglesAppliedZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 90, 90}) * kRight, IsNear(kUp));
  // Angles come back between 0 and 360, so -30 turns into 330 and -100 into 260.
  EXPECT_THAT(ToEuler(FromEuler({-30, -100, 20})), IsNear(Vec3(330, 260, 20)));
  EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear(Vec3(0, 270, 0)));
  // Looking straight down, turns about Y and Z cannot be told apart; the whole turn is given to Y.
  EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear(Vec3(90, 40, 0)));
}

TEST_F(SceneTest, ComponentsWakeInOrderAtOnceAndStartBeforeTheirFirstFrame) {
  SceneObject& a = Build("{name: A, active: false, Probe: {}, children: [{name: B, Probe: {order: -1}}]}");
  RunFrames(1);
  EXPECT_THAT(Probe::Take(), IsEmpty());
  a.SetActive(true);
  // B comes before its parent because of its order of -1, and each component is enabled right
  // after its creation, before the next is created.
  EXPECT_THAT(Probe::Take(), ElementsAre("B:created", "B:enabled", "A:created", "A:enabled"));
  RunFrames(60);
  EXPECT_THAT(Probe::Take(), ElementsAre("B:started", "A:started"));
  EXPECT_EQ(ProbeOn(a).frames, 60);
  // Fixed steps keep a pace of their own: 60 frames hold only 50 of them.
  EXPECT_EQ(ProbeOn(a).fixedSteps, 50);
  a.SetActive(false);
  RunFrames(1);
  a.SetActive(true);
  RunFrames(1);
  // Created and started are missing here, as both come once in a lifetime and not with each
  // activation.
  EXPECT_THAT(Probe::Take(), ElementsAre("B:disabled", "A:disabled", "B:enabled", "A:enabled"));
  // The frame that ran while A was inactive is not counted.
  EXPECT_EQ(ProbeOn(a).frames, 61);
}

TEST_F(SceneTest, AnObjectThatSwitchesItselfOffWhileWakingLeavesItsChildrenAsleep) {
  SceneObject& a = Build("{name: A, active: false, Probe: {}, children: [{name: B, Probe: {}}]}");
  // Note runs this after it has logged the hook, so A goes inactive in the midst of its own
  // waking.
  ProbeOn(a).onHook = [&](const std::string& hook) { a.SetActive(a.IsActiveSelf() && hook != "created"); };
  a.SetActive(true);
  RunFrames(1);
  // A itself is not enabled either, and B is not even created.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:created"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndEmptiesReferences) {
  const Ref<SceneObject> a = &Build("{name: A, Probe: {}, children: [{name: B, Probe: {}}]}");
  const Ref<Probe> inner = &ProbeOn(Named("B"));
  a->Destroy(0.5f);
  // Stops short of the 0.5 s delay, when both must still be alive.
  RunSeconds(0.4);
  ASSERT_TRUE(inner);
  Probe::Take();
  RunSeconds(0.1);
  // The whole tree is disabled before any of it is destroyed, parents first.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:disabled", "B:disabled", "A:destroyed", "B:destroyed"));
  Build("{name: C, Probe: {}, children: [{name: D, Probe: {}}]}");  // takes over the freed slots
  // References to a destroyed object must not come to life when a new one takes its place in
  // memory.
  EXPECT_FALSE(a);
  EXPECT_FALSE(inner);
}

TEST_F(SceneTest, ALoadWaitsForTheFramesEndAndSurvivorsKeepTheirRoutines) {
  Build("{name: Leaver, Probe: {}}");
  Probe& survivor = ProbeOn(Build("{name: Survivor, Probe: {}}"));
  survivor.Object().KeepAcrossScenes();
  // The probe is passed as an argument because the lambda is gone after this statement. A
  // coroutine keeps its arguments, but captures would be left dangling.
  survivor.Start([](Probe* self) -> Routine {
    co_await Seconds(0.5f);
    self->Note(Scenes().ActiveScene());
  }(&survivor));
  RunFrames(1);
  Probe::Take();
  Scenes().Load("Empty");
  EXPECT_THAT(Probe::Take(), IsEmpty());
  RunSeconds(1);
  // The last entry was written by a routine that began before the load and woke after it, as the
  // scene's name shows.
  EXPECT_THAT(Probe::Take(), ElementsAre("Leaver:disabled", "Leaver:destroyed", "Survivor:Empty"));

  const auto load = Scenes().LoadInBackground("Empty");
  RunFrames(1);
  // One frame is not enough for a load in the background, but the five that follow are.
  EXPECT_FALSE(load->isDone);
  RunFrames(5);
  EXPECT_TRUE(load->isDone);
}

// A scene is loaded after the frame is drawn, and first drawn once what it holds has started: its first picture is
// its settled look, with the screens that its components put up on starting, not the bare scene beneath them.
TEST_F(SceneTest, ALoadedSceneIsFirstDrawnOnceItsComponentsHaveStarted) {
  struct Drawing : System {
    // Writes into the probes' own list, so that drawing takes its place in order among the hooks.
    void Draw() override { Probe::heard.push_back("drawn " + Scenes().ActiveScene()); }
  };
  engine->Add<Drawing>();
  // Stands for a component that puts up a screen once the scene is there.
  Scenes().onSceneLoaded.Add([](const std::string&) { Build("{name: Popup, Probe: {}}"); });
  Build("{name: Leaver, Probe: {}}");
  RunFrames(1);
  Probe::Take();
  Scenes().Load("Empty");
  for (int frame = 0; frame < 2; ++frame) engine->RunFrame(1.0 / 60);
  // The old scene is still drawn in the frame that loads the new one, and Popup has started before
  // the next picture.
  EXPECT_THAT(Probe::Take(), ElementsAre("drawn ", "Leaver:disabled", "Leaver:destroyed", "Popup:created",
                                         "Popup:enabled", "Popup:started", "drawn Empty"));
}

TEST_F(SceneTest, AnEmptyReferenceEndsOnlyItsOwnStep) {
  Probe& probe = ProbeOn(Build("{name: A, Probe: {}}"));
  // The probe's target was never set, so this listener fails when it follows it.
  probe.onPoke.Add(&probe, [&] { probe.target->SetActive(false); });
  probe.onPoke.Add(&probe, &Probe::Ping);
  Probe::Take();
  probe.onPoke.Raise();
  expectedErrors = 1;
  // The listener after the failed one still runs, and the failure is logged under the name of the
  // probe that owns it.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:ping"));
  EXPECT_THAT(log, ElementsAre("error: Probe on A: followed an empty reference to fm::SceneObject"));
}

TEST_F(SceneTest, ListenersMayChangeDuringARaiseAndEndWithTheirOwner) {
  Probe& a = ProbeOn(Build("{name: A, Probe: {}}"));
  Probe& b = ProbeOn(Build("{name: B, Probe: {}}"));
  // Belongs to b although the signal is a's, so it should end when b does.
  a.onPoke.Add(&b, [&] { a.onPoke.Remove(&a, &Probe::Ping), a.onPoke.Add(&a, &Probe::Pong); });
  a.onPoke.Add(&a, &Probe::Ping);
  Probe::Take();
  a.onPoke.Raise();
  // A raise goes by the listeners that were there when it began: Ping is still called though just
  // removed, and Pong waits for the next one.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:ping"));
  b.Object().DestroyNow();
  Probe::Take();
  a.onPoke.Raise();
  a.onPoke.Raise();
  // One pong for each raise. Had b's listener outlived it, it would have added a second Pong
  // during the first of them.
  EXPECT_THAT(Probe::Take(), ElementsAre("A:pong", "A:pong"));
}

TEST_F(SceneTest, ACopyPointsAtItsOwnPartsAndKeepsOutsideReferences) {
  SceneObject& outside = Build("{name: Outside, Probe: {}}");
  SceneObject& original = Build(R"(
    name: A
    Probe: {target: Outside, others: ./*, onPoke: "Probe.Note:hello @ B"}
    children: [{name: B, Probe: {amount: 3}}])");
  SceneObject& copy = Scenes().Spawn(original);
  // Gives the copied child a name of its own, so the log can tell it from the original's B.
  copy.Child(0).SetName("Copied");
  // An object outside the copied tree is not copied, so both probes point at the same one.
  EXPECT_EQ(ProbeOn(copy).target, &outside);
  EXPECT_THAT(ProbeOn(copy).others, ElementsAre(&ProbeOn(copy.Child(0))));
  EXPECT_EQ(ProbeOn(copy.Child(0)).amount, 3);
  Probe::Take();
  ProbeOn(copy).onPoke.Raise();
  // The action was bound to B in the text, and in the copy it reaches the copy's own child.
  EXPECT_THAT(Probe::Take(), ElementsAre("Copied:hello"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessToldNotTo) {
  SceneObject& parent = Build("{name: P, position: [5, 0, 0], rotation: 90, scale: 2, active: false}");
  SceneObject& child = Build("{name: C, position: [1, 2, 3]}");
  child.SetParent(&parent);
  // The local pose has to change for this, as the parent is moved, turned and twice as large.
  EXPECT_THAT(child.Position(), IsNear(Vec3(1, 2, 3)));
  EXPECT_THAT(child.Scale(), IsNear(Vec3(1)));
  EXPECT_THAT(child.Forward(), IsNear(kForward));
  // Under an inactive parent the child is inactive too, and the search by name passes it over.
  EXPECT_EQ(Scenes().FindByName("C"), nullptr);
  child.SetParent(nullptr, Keep::LocalPose);
  // The offset from the parent, (-4, 2, 3), turned back by 90 degrees is (-3, 2, -4), and halved
  // for the scale it is this. Without a parent that local pose is now the world pose.
  EXPECT_THAT(child.Position(), IsNear(Vec3(-1.5f, 1, -2)));
  EXPECT_TRUE(child.IsActive());
}

TEST_F(SceneTest, NamesAreFoundNearestFirstAndAnchorsPlaceThings) {
  Build(R"(
    name: World
    children:
      - {name: Kitchen, children: [{name: Shelf, position: [4, 1, 0], rotation: 90}]}
      - {name: Hall, children: [{name: Shelf}, {name: Near, Probe: {target: Shelf}}]}
      - {name: Jar, at: Kitchen/Shelf, position: [0, 0, 1]})");
  // Kitchen/Shelf comes first in the text, but the shelf beside Near is nearer.
  EXPECT_EQ(ProbeOn(Named("Near")).target, &Named("Hall/Shelf"));
  // The shelf is turned by 90 degrees, so one step ahead of it leads along x, from 4 to 5.
  EXPECT_THAT(Named("Jar").Position(), IsNear(Vec3(5, 1, 0)));
}

TEST_F(SceneTest, BadContentNamesItsLineAndTheNearestValidName) {
  // The left side is the faulty line, the right side the start of its message. The last two hold
  // bytes that are not valid UTF-8.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Prope: {}", "test.yaml:2: unknown component 'Prope'; did you mean 'Probe'?"},
      {"Probe: {amont: 1}", "test.yaml:2: Probe has no field 'amont'; did you mean 'amount'?"},
      {"Probe: {amount: -1}", "test.yaml:2: 'amount' must be at least 0"},
      {"Probe: {amount: lots}", "test.yaml:2: expected a number, not 'lots'"},
      {"Probe: {target: Thng}", "test.yaml:2: no object 'Thng'; did you mean 'Thing'?"},
      {"Probe: {onPoke: Probe.Not}", "test.yaml:2: Probe has no action 'Not'; did you mean 'Note'?"},
      {"MeshCollider:", "test.yaml:2: MeshCollider needs 'model'"},
      {"name: Again", "test.yaml:2: 'name' is given twice"},
      {"layer: Itms", "test.yaml:2: unknown layer 'Itms'; did you mean 'Items'?"},
      {"postion: [0, 0, 0]", "test.yaml:2: unknown key 'postion'; did you mean 'position'?"},
      {"from: nowhere", "test.yaml:2: no template 'nowhere'"},
      {"children: [{name: X}, {name: X}, {Probe: {target: X}}]", "test.yaml:2: 'X' could be Thing/X or Thing/X"},
      {"Probe: {amount: [1}", "test.yaml:2: "},
      {"Probe: {note: \"caf\xe9\"}", "test.yaml:2: this line is not UTF-8 text"},
      {"Probe: {note: \"\xed\xa0\x80\"}", "test.yaml:2: this line is not UTF-8 text"}};
  for (const auto& [line, message] : cases) {
    EXPECT_THAT([&] { Build("name: Thing\n" + line); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    while (!Scenes().Roots().empty()) Scenes().Roots()[0]->DestroyNow();
  }
}

}  // namespace
}  // namespace fm

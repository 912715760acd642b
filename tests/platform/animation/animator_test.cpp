/*
 * Checks that an Animator turns a graph written as content into the right pose, state and events.
 * Two setups serve the tests: kSlider moves a bare object along x, so a blend can be read off as a
 * plain number, and Figure puts layers on a model whose bones are compared with those of another
 * figure. A test sets parameters, lets time pass by running frames or calling Step, then reads the
 * object, its bones or what its ClipListener heard.
 */
#include "platform/animation/animator.h"

#include "platform/animation/face_motion.h"
#include "platform/content/type.h"
#include "platform/render/mesh_renderer.h"
#include "support/game_test.h"

namespace fm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClipListener : public Component {
 public:
  // Makes Hear callable by name from content, which is how an event such as "Hear:1" reaches it
  // with the number 1.
  static void Describe(Type<ClipListener>& type) { type.Action("Hear", &ClipListener::Hear); }
  void Hear(int number) { heard.push_back(number); }
  // Hands over the current goal on every call, so a test moves the hand just by changing the goal
  // field between frames.
  void OnHandGoals() override { Object().Get<Animator>()->SetHandGoal(Hand::Right, goal); }

  std::vector<int> heard;
  HandGoal goal;
};
REGISTER_COMPONENT(ClipListener);

// Right holds an offset of 2 along x and Slide goes from 0 to 1 in a second. The layer fades over
// 0.5 s, but Slide sets its own fade to 0, so its position and events are exact from the first
// step. Slide's events lie at its start, middle and end.
constexpr const char* kSlider = R"(
position: [0, 0, 5]
ClipListener: {}
Animator:
  graph:
    parameters: {State: Int, Hop: Trigger}
    layers:
      - fade: 0.5
        select: {by: State, states: [Rest, Right, Slide]}
        states:
          Rest: still
          Right: {keys: {.: {position: {0: [2, 0, 0]}}}}
          Slide: {keys: {.: {position: {0: [0, 0, 0], 1: [1, 0, 0]}}}, fade: 0, events: {0: "Hear:0", 50%: "Hear:1", 1: "Hear:2"}}
          Hop: {length: 0.5, next: selected, events: {100%: "Hear:9"}}
        transitions: [{to: Hop, when: Hop}]
)";

class AnimatorTest : public GameTest {
 protected:
  // Both arguments are pasted into the content as text, so they must be valid there as a list of
  // layers and a map of parameters.
  static Animator& Figure(const std::string& layers, const std::string& parameters = "{}") {
    return *Build("{model: cast/mordra, ClipListener: {}, Animator: {graph: {model: cast/mordra, parameters: " +
                  parameters + ", layers: " + layers + "}}}")
                .Get<Animator>();
  }
  // Compares local rotations, so a difference further up the skeleton does not count. The result
  // is in degrees.
  static float Apart(const Animator& a, const Animator& b, const char* bone) {
    return AngleBetween(a.Object().Find(bone)->LocalRotation(), b.Object().Find(bone)->LocalRotation());
  }
};

TEST_F(AnimatorTest, FadesWithoutAJumpEvenWhenInterruptedAndThenLetsGo) {
  SceneObject& object = Build(kSlider);
  Animator& animator = *object.Get<Animator>();
  RunFrames(1);
  animator.SetInteger("State", 1);
  RunSeconds(0.25);
  // Half of the 0.5 s fade has passed, so the object stands halfway to the offset of 2.
  EXPECT_NEAR(object.Position().x, 1, 0.01);
  animator.SetInteger("State", 0);
  RunFrames(1);
  // The fade back must start from the blended pose of about 1. Starting from Right's full pose
  // would jump to nearly 2.
  EXPECT_NEAR(object.Position().x, 1, 0.05);
  RunSeconds(1);
  EXPECT_EQ(object.Position(), Vec3(0, 0, 5));

  // Resting, the animator no longer holds the position, so this move stays and becomes the new
  // base: 7 + 2 = 9.
  object.SetPosition({7, 0, 0});
  animator.SetInteger("State", 1);
  RunSeconds(1);
  EXPECT_EQ(object.Position(), Vec3(9, 0, 0)) << "keys count from where the object was";
}

TEST_F(AnimatorTest, RaisesEachEventOnceALapAtAnyFrameRate) {
  for (const int frames : {1, 7, 135}) {
    SceneObject& object = Build(kSlider);
    object.Get<Animator>()->SetInteger("State", 2);
    // The 2.25 s are cut into 1, 7 or 135 steps. Two whole laps give 0, 1, 2 twice and the third
    // gives its 0, as its middle at 2.5 s is not reached. A single step must therefore raise seven
    // events in order.
    for (int frame = 0; frame < frames; ++frame) object.Get<Animator>()->Step(2.25f / static_cast<float>(frames));
    EXPECT_THAT(object.Get<ClipListener>()->heard, ElementsAre(0, 1, 2, 0, 1, 2, 0)) << frames;
  }
}

TEST_F(AnimatorTest, ATriggerPlaysOnceAndReturnsToTheSelectedState) {
  SceneObject& object = Build(kSlider);
  Animator& animator = *object.Get<Animator>();
  animator.SetInteger("State", 1);
  animator.SetTrigger("Hop");
  RunSeconds(0.3);
  // At 0.3 s Hop, 0.5 s long, is still playing. After it, "next: selected" goes back to what State
  // selects, here Right, and the event at 100% has been heard once.
  EXPECT_EQ(animator.StateName(), "Hop");
  RunSeconds(2);
  EXPECT_EQ(animator.StateName(), "Right");
  EXPECT_THAT(object.Get<ClipListener>()->heard, ElementsAre(9));
}

TEST_F(AnimatorTest, StandsWhenDisabledOrPausedAndStartsOverWithItsObject) {
  SceneObject& object = Build(kSlider);
  Animator& animator = *object.Get<Animator>();
  animator.SetInteger("State", 2);
  animator.speed = 0.5f;
  RunSeconds(0.5);
  animator.SetEnabled(false);
  RunSeconds(0.5);
  animator.SetEnabled(true);
  Clock().SetScale(0);
  RunSeconds(0.5);
  // Half a second at half speed covers 0.25 of the slide. The time spent disabled and the time at
  // clock scale 0 must add nothing.
  EXPECT_NEAR(object.Position().x, 0.25, 0.01);

  object.SetActive(false);
  object.SetActive(true);
  RunFrames(1);
  // State was 2 before, so Rest shows that the parameters start over too, not just the clip.
  EXPECT_EQ(animator.StateName(), "Rest");
  EXPECT_EQ(object.Position().x, 0);
}

TEST_F(AnimatorTest, AMaskedLayerCoversOnlyItsBonesByItsWeight) {
  const Animator& idle = Figure("[{start: Idle}]");
  const Animator& run = Figure("[{start: Run}]");
  Animator& mixed = Figure("[{start: Idle}, {start: Run, mask: [RightShoulder]}]");
  Animator& blended = Figure("[{states: {Move: {blend: Pace, clips: {0: Idle, 1: Run}}}}]", "{Pace: Float}");
  // Pace lies beyond the last clip, at 1, and must be held there, which gives a plain Run.
  blended.SetFloat("Pace", 3);
  RunSeconds(0.2);
  // Without a clear gap between Idle and Run here, the closeness checks below would prove nothing.
  ASSERT_GT(Apart(idle, run, "LeftForearm"), 10);
  EXPECT_LT(Apart(mixed, idle, "LeftForearm"), 0.5);
  EXPECT_LT(Apart(mixed, run, "RightForearm"), 0.5);
  EXPECT_LT(Apart(blended, run, "LeftForearm"), 0.5);

  mixed.SetLayerWeight(1, 0.5f);
  RunFrames(1);
  // At half weight the forearm lies midway between Idle and Run, so half of the full angle to Run
  // remains.
  EXPECT_NEAR(Apart(mixed, run, "RightForearm"), Apart(idle, run, "RightForearm") / 2, 1);
}

TEST_F(AnimatorTest, BlinksOnTopOfAnExpression) {
  SceneObject& figure = Figure("[{states: {Cross: {morphs: {Angry: 1, Blink: 0}}}}]").Object();
  figure.Add<FaceMotion>();
  const MeshRenderer& face = *figure.Find("Face")->Get<MeshRenderer>();
  int shutFrames = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    // The clip holds Blink at 0, so a shut eye comes from what is laid over the clip.
    shutFrames += face.MorphWeight(face.FindMorph("Blink")) > 0.8f;
  }
  EXPECT_THAT(shutFrames, testing::AllOf(testing::Ge(1), testing::Le(15)));
  EXPECT_EQ(face.MorphWeight(face.FindMorph("Angry")), 1);
}

TEST_F(AnimatorTest, AHandReachesItsGoalOrPointsAtIt) {
  SceneObject& figure = Figure("[{start: Idle}]").Object();
  RunFrames(1);
  const SceneObject& arm = *figure.Find("RightArm");
  const SceneObject& hand = *figure.Find("RightHand");
  HandGoal& goal = figure.Get<ClipListener>()->goal;
  // goal refers to the listener's own field, so this takes effect in the next frame. The point is
  // about 0.33 m from the top of the arm, within reach.
  goal = {arm.Position() + Vec3(0.1f, 0.1f, 0.3f), 1};
  RunFrames(1);
  EXPECT_LT(Distance(hand.Position(), goal.position), 0.005);
  // Far out of reach, so only the direction from arm to hand can match.
  goal.position = {3, 9, 3};
  RunFrames(1);
  EXPECT_LT(AngleBetween(hand.Position() - arm.Position(), goal.position - arm.Position()), 1);
}

TEST_F(AnimatorTest, BadMachinesFailAtLoad) {
  // The third graph names clips of a model, but its object has no such bones below it. In the
  // last, no component on the object has an action called Ring, which matters because
  // needsReceivers is set.
  const std::pair<std::string, const char*> cases[] = {
      {"graph: {model: cast/mordra, layers: [{start: Wlak}]}", "did you mean 'Walk'"},
      {"graph: {model: cast/mordra, layers: [{start: Walk, mask: [Wing]}]}", "unknown bone 'Wing'"},
      {"graph: {model: cast/mordra, layers: [{start: Walk}]}", "below it"},
      {"graph: {layers: [{states: {A: still}, transitions: [{to: A, when: Go}]}]}", "unknown parameter 'Go'"},
      {"graph: {layers: [{states: {A: {length: 1, events: {2: Ring}}}}]}", "outside its clip"},
      {"needsReceivers: true, graph: {layers: [{states: {A: {length: 1, events: {0: Ring}}}}]}", "the event Ring"},
  };
  for (const auto& [fields, problem] : cases) {
    EXPECT_THAT([&] { Build("Animator: {" + fields + "}"); }, testing::ThrowsMessage<ContentError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace fm

/*
 * Checks small scene and interface widgets by building them from a line of YAML, running a set
 * time and reading the transform, picture or active flag that results. Many of the times lie just
 * before or after a change is due, so altering a duration or speed means working out the checks
 * again.
 */
#include "front_end/widgets/scale_anim.h"
#include "front_end/widgets/toast.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace fm {

namespace {

using WidgetsTest = GameTest;

// A swing from 1 to 1.2 takes 0.4 s. The second spent inactive must not count, and the pulse must
// go on back to 1 rather than take 1.2 as its new base.
TEST_F(WidgetsTest, APulseThatIsInterruptedKeepsItsWholeSwing) {
  SceneObject& button = Build("ScaleAnim: {}");
  RunSeconds(0.4);
  button.SetActive(false);
  RunSeconds(1);
  EXPECT_NEAR(button.LocalScale().x, 1.2f, 0.001f);
  button.SetActive(true);
  RunSeconds(0.4);
  EXPECT_NEAR(button.LocalScale().x, 1, 0.001f);
}

TEST_F(WidgetsTest, EntrancesEndWhereTheyShould) {
  const SceneObject& stretched = Build("StretchOnEnable: {}");
  const SceneObject& scaled = Build("ScaleTween: {shouldResetStartScale: true, endScale: [2, 2, 1], time: 0.5}");
  const SceneObject& turned = Build("RotateTween: {endRotation: [0, 0, 40], time: 0.5}");
  const SceneObject& slid = Build("ImageAnimation: {finalPosition: [30, 0], time: 0.4, Delay: 0.4}");
  const SceneObject& enlarged = Build("SelectedButtonAnimation: {}");
  const SceneObject& held = Build("RectMover: {StartPos: [10, 0], TargetPos: [70, 0], movementSpeed: 6}");
  // The slide waits 0.4 s, so at 0.3 s it has not moved; it ends at 0.8 s, before the checks at 1
  // s. The mover is still under way then: 10 + 6 * 1 = 16.
  RunSeconds(0.3);
  EXPECT_EQ(slid.LocalPosition().x, 0);
  RunSeconds(0.7);
  EXPECT_NEAR(stretched.LocalScale().x, 0.29f, 0.001f);
  EXPECT_NEAR(scaled.LocalScale().x, 2, 0.001f);
  EXPECT_NEAR(turned.LocalEuler().z, 40, 0.01f);
  EXPECT_NEAR(slid.LocalPosition().x, 30, 0.001f);
  EXPECT_NEAR(enlarged.LocalScale().x, 1.2f, 0.001f);
  EXPECT_NEAR(held.LocalPosition().x, 16, 0.001f);
}

TEST_F(WidgetsTest, AThingShowsItsTargetOnceTheCameraTurnsToIt) {
  SceneObject& camera = Build("Camera: {main: true}");
  Build(R"({position: [0, 0, -5], ShapeRenderer: {shape: Cube}, children: [{name: Hint, active: false}],
            ActionOnBecameVisible: {shouldEnableTarget: true, target: Hint}})");
  RunFrames(3);
  EXPECT_FALSE(Named("Hint").IsActive());
  // The cube at z -5 is behind the camera until this half turn.
  camera.SetEuler({0, 180, 0});
  RunFrames(3);
  EXPECT_TRUE(Named("Hint").IsActive());
}

TEST_F(WidgetsTest, ToastsFadeAndRealTimeTransitionsAlternateWhileTheGameStands) {
  Clock().SetScale(0);
  Build("from: app/toast");
  const SceneObject& blinker =
      Build("{Image: {}, TransitionScale1: {isIgnoreTimeScale: true, One: ui/circle, two: ui/ring}}");
  Toast::Show("Hello", 1.5f);
  for (const char* picture : {"ui/circle", "ui/ring", "ui/circle"}) {
    RunSeconds(0.8);
    EXPECT_EQ(blinker.Get<Image>()->picture.name, picture);
  }
  // With the clock at scale 0 the toast is still up after 3 * 0.8 = 2.4 s and gone by 2.6 s.
  EXPECT_TRUE(Toast::current->isActive());
  RunSeconds(0.2);
  EXPECT_FALSE(Toast::current->isActive());
}

TEST_F(WidgetsTest, AToastFadesByTheFrameAndTheLastMessageWins) {
  Build("from: app/toast");
  Toast::Show("First", 1);
  Toast::Show("Second", 2);  // 200 frames, which at 30 a second take 6.7 s
  EXPECT_EQ(Named("Toast/Plate/Message").Get<Text>()->text, "Second");
  // The first message's 100 frames must not end the second: 198 frames leave it up, and 201 pass
  // its 200.
  RunFrames(198, 1.0 / 30);
  EXPECT_TRUE(Toast::current->isActive());
  RunFrames(3, 1.0 / 30);
  EXPECT_FALSE(Toast::current->isActive());

  Toast::Show("Gone", 0);
  RunFrames(1);
  EXPECT_FALSE(Toast::current->isActive());
}

}  // namespace

}  // namespace fm

/*
 * Runs the EffectsTrial and Showroom scenes, and one small tree built from text, and compares what
 * is placed, turned, shown or logged with the values due at that moment. The waits inside a test
 * add up, so changing one of them shifts the moment of the checks after it. Keys and touches go in
 * through Input, and frames have to run before their effect can be read.
 */
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace fm {

namespace {

class TrialSceneTest : public GameTest {
 protected:
  static const std::string& PictureOf(std::string_view name) { return Named(name).Get<Image>()->picture.name; }
  static bool IsAt(std::string_view name, Vec3 place) { return Distance(Named(name).Position(), place) < 0.01f; }
};

TEST_F(TrialSceneTest, TweensArrive) {
  Scenes().LoadNow("EffectsTrial");
  // This early look proves that things moved: a door that had stood at 0 throughout would pass the
  // check at 1.5 s.
  RunSeconds(0.4);
  EXPECT_NEAR(Named("Cage/Door").LocalEuler().y, 110, 0.1);
  EXPECT_FALSE(IsAt("Jelly", {-4, -1, 0}));
  RunSeconds(1.1);
  const std::pair<const char*, Vec3> places[] = {{"Slider", {4, -1, 0}},
                                                 {"Hopper", {-2, -1, 0}},
                                                 {"Homing", {0, 1, 0}},
                                                 {"Jelly", {-4, -1, 0}},
                                                 {"Follower", {-4, 1, 0}}};
  for (const auto& [name, place] : places) EXPECT_TRUE(IsAt(name, place)) << name;
  EXPECT_NEAR(Named("Spinner").Euler().y, 135, 2);
  EXPECT_LT(AngleBetween(Named("Watcher").Forward(), {1, -1, 0}), 1);
  EXPECT_NEAR(SignedAngle(Named("Cage/Door").LocalEuler().y), 0, 0.1);
}

TEST_F(TrialSceneTest, FloatingFollowsTheClockAndNotTheFrames) {
  Scenes().LoadNow("EffectsTrial");
  RunFrames(10, 0.1);
  // Ten frames of 0.1 s make one second, and 1 - cos(3) is about 1.99, so the height is about
  // 1.398.
  EXPECT_NEAR(Named("Floater").Position().y, 1 + 0.2 * (1 - std::cos(3.0)), 0.005);
  Clock().SetScale(0);
  const Vec3 paused = Named("Floater").Position();
  RunSeconds(1);
  EXPECT_TRUE(IsAt("Floater", paused));
}

TEST_F(TrialSceneTest, PicturesChangeOnTime) {
  Scenes().LoadNow("EffectsTrial");
  RunSeconds(0.25);
  EXPECT_EQ(PictureOf("FlipBook"), "icons/stars");
  EXPECT_EQ(PictureOf("Marker"), "icons/eye") << "it blinks only for a player who is near";
  EXPECT_TRUE(Named("Seen").IsActive());

  // Moving the viewer close is what lets the marker blink and hides Seen; both were unchanged at
  // 0.25 s.
  Named("Viewer").SetPosition({0, 0, 2});
  RunSeconds(0.3);
  EXPECT_EQ(PictureOf("Marker"), "icons/eye_off");
  EXPECT_FALSE(Named("Seen").IsActive());

  // This brings the total to 2.4 s, when Flash is at full alpha; the next 0.6 s makes it 3.0 s,
  // when it has gone out.
  RunSeconds(1.85);
  EXPECT_NE(PictureOf("Lottery"), "icons/coin");
  EXPECT_EQ(Named("Flash").Get<Image>()->color.a, 1);
  RunSeconds(0.6);
  EXPECT_EQ(Named("Flash").Get<Image>()->color.a, 0);
  EXPECT_TRUE(Named("Border").IsActive());
}

TEST_F(TrialSceneTest, FurnitureOpensByItsNumber) {
  Scenes().LoadNow("Showroom");
  RunSeconds(2.5);
  const auto type = [&](std::string_view piece) {
    // The key is read off the piece's own label, so the test holds whichever of the two pieces has
    // the number 1.
    const Key key = Named(piece).GetInChildren<Text>()->text == "1" ? Key::Digit1 : Key::Digit2;
    Input().SetKey(key, true);
    // The key goes down and up before a frame runs, so the press has to be remembered until the
    // next frame.
    Input().SetKey(key, false);
    RunSeconds(4);
  };
  type("Tray");
  EXPECT_TRUE(IsAt("Tray", {1, 1, -0.5f}));
  EXPECT_EQ(Named("Leaf").Euler().y, 0);
  type("Leaf");
  EXPECT_NEAR(Named("Leaf").Euler().y, 90, 0.5);
  // The same number closes the tray again, back to a depth of 0.
  type("Tray");
  EXPECT_TRUE(IsAt("Tray", {1, 1, 0}));
}

TEST_F(TrialSceneTest, TheCensusTellsSceneryFromBodies) {
  // The anchor repeats one cube three times: two stand free and the third hangs under a RigidBody,
  // which gives the counts 2 and 1.
  Build("{rendert: {exect: true}, children: [&cube {ShapeRenderer: {}}, *cube, {RigidBody: {}, children: [*cube]}]}");
  RunFrames(3);
  expectedErrors = 2;
  EXPECT_THAT(log, testing::ElementsAre(testing::EndsWith("2"), testing::EndsWith("1")));
}

TEST_F(TrialSceneTest, TheShowroomKeepsItselfStocked) {
  Scenes().LoadNow("Showroom");
  RunSeconds(1);
  EXPECT_THAT(log, testing::Contains("Floor"));
  EXPECT_GT(Named("Ball").Position().z, 0);
  EXPECT_EQ(Named("Plinth").Child(0).Name(), "Plinth");
  Scenes().FindByName("Exhibit")->Destroy();
  RunFrames(2);
  EXPECT_TRUE(IsAt("SpareVase", {4, 0, 2}));
}

TEST_F(TrialSceneTest, TheShowroomAnswersToTouch) {
  Scenes().LoadNow("Showroom");
  RunFrames(2);
  // Frames run after each touch event, so that down, move and up are seen apart.
  const auto drag = [&](Vec2 from, Vec2 by) {
    Input().TouchDown(1, from);
    RunFrames(2);
    Input().TouchMove(1, from + by);
    RunFrames(2);
    Input().TouchUp(1, from + by);
    RunFrames(2);
  };
  const auto tap = [&](std::string_view button) { drag(ScreenPositionOf(Named(button)), Vec2(0)); };
  drag(Camera::Main()->WorldToScreen(Named("Magic").Position()), Vec2(0));
  EXPECT_THAT(log, testing::Contains("The magic object was touched"));

  // Five degrees for each hundredth of the screen's height, and no further up than sixty.
  drag({100, 200}, Vec2(0.04f, 0.3f) * Input().ScreenSize().y);
  // Of the height, 0.04 is four hundredths and gives 20 degrees of yaw. The 0.3 would give 150
  // degrees of pitch and is held at 60, where a negative pitch looks up.
  EXPECT_NEAR(Named("Viewer").Euler().y, 20, 0.1);
  EXPECT_NEAR(SignedAngle(Named("Viewer").Euler().x), -60, 0.1);
  EXPECT_LT(AngleBetween(Named("Sign").Forward(), Named("Viewer").Forward()), 0.1f);

  tap("Overhead");
  EXPECT_TRUE(Named("TopView").IsActive());
  tap("Leave");
  EXPECT_EQ(Scenes().ActiveScene(), "LoadingScene");
}

TEST_F(TrialSceneTest, TheSwingKeepsBetweenItsBounds) {
  Scenes().LoadNow("Showroom");
  // Both extremes start at 0, so a swing that leaned to one side only would leave the other at 0
  // and fail.
  float least = 0, most = 0;
  for (int frame = 0; frame < 240; ++frame) {
    RunFrames(1);
    const float lean = SignedAngle(Named("Swing").Euler().z);
    least = std::min(least, lean);
    most = std::max(most, lean);
  }
  EXPECT_NEAR(least, -23, 1.5);
  EXPECT_NEAR(most, 29, 1.5);
}

}  // namespace

}  // namespace fm

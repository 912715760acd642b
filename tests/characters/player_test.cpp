/*
 * Drives the player by keys, touches, mouse and direct calls, and measures his distance, view,
 * stamina and sounds. Each test starts from the same spot on the empty street, facing along x, so
 * that a position can be read as distance run. Held keys, stops and crouching last until they are
 * undone, so the helpers and loops release what they set. Several tests repeat at different frame
 * rates against the same figures, which exposes motion that depends on the number of frames.
 */
#include "characters/player/look_camera.h"
#include "characters/player/player_sounds_haandler.h"
#include "characters/player/sprint.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/touch_pad.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

class PlayerTest : public QuietHouse {
 protected:
  /// He stands on the empty street, facing along it.
  void SetUp() override {
    Begin({TaskName::SitAndSleepOnChair2});
    Hub().mhud->Toggle_MovementControls(true);
    ReturnToStart();
  }

  void ReturnToStart() {
    // The view combines the body's heading with the turn of the camera's parent, so both are
    // reset. The half second lets him settle.
    Hub().player->SetPose({{-14, 0, -11}, FromEuler({0, 90, 0})});
    Hub().playerCam->Parent()->SetLocalEuler(Vec3(0));
    RunSeconds(0.5);
  }

  float MetresInASecond(int rate = 60) {
    const Vec3 start = Hub().player->Position();
    Input().SetKey(Key::W, true);
    // As many frames as the rate make one second, so the result is also his speed in metres per
    // second.
    RunFrames(rate, 1.0 / rate);
    Input().SetKey(Key::W, false);
    return Distance(start, Hub().player->Position());
  }

  /// Draws a finger across the look pad, between two points given as fractions of the screen.
  void Drag(Vec2 from, Vec2 to) {
    // The size is set here so that the fractions always mean the same pixels: (0.7, 0.85) is (896,
    // 612).
    const Vec2 screen(1280, 720);
    Input().SetScreenSize(screen);
    Input().TouchDown(1, screen * from);
    // The touch gets a frame of its own before it moves.
    RunFrames(1);
    for (int frame = 1; frame <= 30; ++frame) {
      Input().TouchMove(1, screen * (from + (to - from) * (static_cast<float>(frame) / 30)));
      RunFrames(1);
    }
    Input().TouchUp(1, screen * to);
    RunFrames(1);
  }

  static const LookPad& Pad() { return *Hub().playerCam->Get<LookCamera>()->RotateJoystick; }

  // Found through the line that a hard landing writes to the log. Nothing here clears the log, so
  // harmless jumps must be checked before the drop that hurts.
  bool WasHurt() const {
    return std::ranges::any_of(log, [](const std::string& line) { return line.starts_with("Jump Height: "); });
  }
};

TEST_F(PlayerTest, HeWalksAndLooksAlikeAtEveryRateAndWindowSize) {
  // The windows share one shape, 16 to 9, but differ in size: 1280 by 720, about 853 by 480, and
  // 2560 by 1440.
  for (const auto& [rate, height] : {std::pair{30, 720.0f}, {60, 480.0f}, {120, 1440.0f}}) {
    SCOPED_TRACE(rate);
    const Vec2 screen(height * 16 / 9, height);
    Input().SetScreenSize(screen);
    ReturnToStart();
    EXPECT_NEAR(MetresInASecond(rate), 3.9f, 0.15f);

    Input().TouchDown(1, screen * Vec2(0.45f, 0.5f));
    RunFrames(1, 1.0 / rate);
    // The finger crosses a quarter of the width in one second, whatever the rate and size, and
    // must turn him 64 degrees from his first heading of 90.
    for (int frame = 1; frame <= rate; ++frame) {
      Input().TouchMove(1, screen * Vec2(0.45f + 0.25f * static_cast<float>(frame) / static_cast<float>(rate), 0.5f));
      RunFrames(1, 1.0 / rate);
    }
    Input().TouchUp(1, screen * Vec2(0.7f, 0.5f));
    EXPECT_NEAR(Hub().playerCam->Euler().y, 90 + 64, 2);

    // A mouse turns by its counts, as far across as up, and the view stops when it does.
    RunSeconds(1);
    // Taken after a second's rest, so that nothing left of the drag is counted as the mouse's.
    const Vec3 before = Hub().playerCam->Euler();
    for (int frame = 0; frame < rate; ++frame) {
      // The mouse moves in every third frame only, so a view that went on turning in the frames
      // between would overshoot.
      if (frame % 3 == 0) Input().MoveMouse({-10, 10});
      RunFrames(1, 1.0 / rate);
    }
    RunSeconds(1);
    // The division rounds up to the number of moves: at 60 frames they fall on 0, 3 and so on to
    // 57, which is 20 moves or 200 counts.
    const float degrees = static_cast<float>((rate + 2) / 3) * 10 * Pad().degreesPerCount;
    EXPECT_NEAR(DeltaAngle(Hub().playerCam->Euler().y, before.y), degrees, 0.01f);
    EXPECT_NEAR(DeltaAngle(Hub().playerCam->Euler().x, before.x), degrees, 0.01f);
  }
}

TEST_F(PlayerTest, TheViewTiltsNoFurtherThanItsLimits) {
  // The signed form makes a tilt of 315 degrees read as -45.
  const auto pitch = [] { return SignedAngle(Hub().playerCam->Euler().x); };
  for (int drag = 0; drag < 2; ++drag) Drag({0.7f, 0.85f}, {0.7f, 0.25f});
  EXPECT_NEAR(pitch(), 75, 0.01f);
  // The way from one limit to the other is 120 degrees, hence a third drag.
  for (int drag = 0; drag < 3; ++drag) Drag({0.7f, 0.25f}, {0.7f, 0.85f});
  EXPECT_NEAR(pitch(), -45, 0.01f);
}

// Stops are not counted, and each resume gives the input back.
TEST_F(PlayerTest, OneResumeUndoesAnyStopsAndLeavesTheOtherHalfStopped) {
  PlayerController& player = *Hub().playerController;
  const auto yaw = [] { return Hub().playerCam->Euler().y; };
  player.StopPlayerMovement();
  // Movement is now stopped twice and rotation once, which sets up the single resume below.
  player.StopPlayerMovementRotation();
  EXPECT_FALSE(Hub().IsInputAllowed);
  EXPECT_LT(MetresInASecond(), 0.01f);

  player.ResumePlayerMovement();
  EXPECT_TRUE(Hub().IsInputAllowed);
  EXPECT_NEAR(MetresInASecond(), 3.9f, 0.15f);
  const float before = yaw();
  Drag({0.6f, 0.5f}, {0.8f, 0.5f});
  // Exact equality, as no part of the drag may reach the view while rotation is stopped.
  EXPECT_EQ(yaw(), before);

  player.ResumePlayerRotation();
  // The same drag as before, so the only difference is the resume.
  Drag({0.6f, 0.5f}, {0.8f, 0.5f});
  EXPECT_GT(std::abs(DeltaAngle(yaw(), before)), 30);
}

TEST_F(PlayerTest, AJumpNeverHurtsButALongDropDoes) {
  for (const int rate : {30, 60, 120}) {
    Input().SetKey(Key::Space, true);
    // Four tenths of a second is 12, 24 or 48 frames, and at that moment he must be well off the
    // ground.
    RunFrames(rate * 4 / 10, 1.0 / rate);
    EXPECT_GT(Hub().player->Position().y, 0.7f) << rate;
    Input().SetKey(Key::Space, false);
    // Two seconds are enough to land, so the check covers the landing as well.
    RunFrames(rate * 2, 1.0 / rate);
    EXPECT_FALSE(Movement().isJumping || WasHurt()) << rate;
  }
  // The drop is made by moving him, without a jump, so it is the height of the fall that hurts.
  Hub().player->Translate(kUp * 6.0f);
  RunSeconds(2);
  EXPECT_TRUE(WasHurt());
}

TEST_F(PlayerTest, CrouchingLowersAndSlowsHimUntilHeStandsUp) {
  const float eyes = Hub().playerCam->Position().y;
  Movement().ToggleCrouchMode();
  RunSeconds(1);
  EXPECT_LT(Hub().playerCam->Position().y, 0.8f);
  // Half of the 3.9 that he walks upright.
  EXPECT_NEAR(MetresInASecond(), 1.95f, 0.1f);
  // The sprint button sets his speed crouched too, up to the sprint's; it falls back to the crouched pace, no lower.
  Movement().SprintStart();
  EXPECT_NEAR(MetresInASecond(), 5.65f, 0.15f);
  Movement().SprintEnd();
  // The burst fades gradually, so its end is measured only after four seconds.
  RunSeconds(4);
  EXPECT_NEAR(MetresInASecond(), 1.95f, 0.1f);
  Movement().ToggleCrouchMode();
  RunSeconds(1);
  EXPECT_NEAR(Hub().playerCam->Position().y, eyes, 0.02f);
}

TEST_F(PlayerTest, ASprintEndsWithItsBarWhichThenRefills) {
  // The button may still be inactive, so the search takes in inactive objects too, and it is
  // switched on before use.
  Sprint& button = *Scenes().Find<Sprint>(Search::All);
  button.Object().SetActive(true);
  RunSeconds(0.5);
  button.onDown();
  // A full bar lasts between 2.7 and 3 s: the sprint is still on at the first check and over at
  // the second.
  RunSeconds(2.7);
  EXPECT_TRUE(Movement().isSprint);
  RunSeconds(0.3);
  EXPECT_FALSE(Movement().isSprint);
  // No key is held, so the sprint alone has carried him these 12.5 m from his start at -14.
  EXPECT_GT(Hub().player->Position().x, -14 + 12.5f);
  RunSeconds(4.1);
  EXPECT_EQ(button.eneryFiller->fill, 1);
}

// Crouched or not, a press with stamina left sounds the run, and the bar drains while his sprint is on.
TEST_F(PlayerTest, TheSprintButtonSoundsAndTiresWhileTheSprintIsOn) {
  Sprint& button = *Scenes().Find<Sprint>(Search::All);
  button.Object().SetActive(true);
  const SoundManager& sounds = *SoundManager::instance;
  const auto panting = [&] { return sounds.efxSource->IsPlaying() && sounds.efxSource->clip == sounds.RUNNING; };
  // A reference into the bar itself, so the writes below really empty or half fill it.
  float& stamina = button.eneryFiller->fill;
  Movement().ToggleCrouchMode();
  RunSeconds(0.5);
  stamina = 0;
  // With nothing in the bar the press must bring neither sound nor sprint.
  button.onDown();
  RunFrames(1);
  EXPECT_FALSE(panting() || Movement().isSprint);
  button.onUp();

  // Half a bar is about 1.5 s of sprint, more than the 0.8 s that the held round takes, so it
  // cannot run out midway.
  stamina = 0.5f;
  for (const bool isHeld : {true, false}) {
    isHeld ? button.onDown() : button.onUp();
    // Sound and bar get a moment to follow the button before the first reading.
    RunSeconds(0.3);
    const float before = stamina;
    RunSeconds(0.5);
    EXPECT_EQ(panting(), isHeld) << isHeld;
    EXPECT_EQ(stamina < before, isHeld) << isHeld;
  }
}

// His steps follow the ground that he covers, whatever he holds, and stop when he does.
TEST_F(PlayerTest, HisStepsKeepToHisPace) {
  PlayerSoundsHaandler& voice = *Hub().playerController->playerSoundsHandler;
  struct Way {
    const char* name;
    bool isCrouched, isSprintHeld, isStickHeld, isHeldStill;
  };
  // Sprinting needs no stick, as the button moves him by itself. The ways with the button held and
  // no ground covered catch steps that follow the button instead of his motion.
  for (const Way& way : {Way{"walking", false, false, true, false},
                         {"crouching", true, false, true, false},
                         {"sprinting", false, true, false, false},
                         {"crouching with sprint held", true, true, true, false},
                         {"crouched, sprint held, stick let go", true, true, false, false},
                         {"held still with sprint held", false, true, false, true}}) {
    SCOPED_TRACE(way.name);
    ReturnToStart();
    if (way.isCrouched) Movement().ToggleCrouchMode();
    RunSeconds(1);
    if (way.isHeldStill) Hub().playerController->StopPlayerMovement();
    if (way.isSprintHeld) Movement().SprintStart();
    // Crouched, he walks once the button's burst of speed has died away.
    if (way.isSprintHeld && way.isCrouched) RunSeconds(7);
    Input().SetKey(Key::W, way.isStickHeld);
    const Vec3 start = Hub().player->Position();
    int steps = 0;
    // Four seconds at 60 frames give enough steps for a fair average.
    for (int frame = 0; frame < 4 * 60; ++frame) {
      voice.PlaySound(SoundType::RUN);  // he has no such sound: it only marks the frame as silent
      RunFrames(1);
      // The mark is set afresh before each frame, so a step is counted once, in the frame where
      // its sound begins.
      steps += voice.CurrentlyPlayingSound() == SoundType::WALK;
    }
    Input().SetKey(Key::W, false);
    const float metres = Distance(start, Hub().player->Position());
    if (metres < 0.1f) {
      EXPECT_EQ(steps, 0);
    } else {
      // Walking covers about 15.6 m in the four seconds, which asks for ten steps or so. Moving
      // without a single step fails too, as the quotient is then infinite.
      EXPECT_NEAR(metres / static_cast<float>(steps), 1.5f, 0.3f) << steps << " steps over " << metres << " m";
    }
    if (way.isSprintHeld) Movement().SprintEnd();
    if (way.isHeldStill) Hub().playerController->ResumePlayerMovement();
    // Crouching is a toggle, so it must be undone here or the next way would start with the wrong
    // posture.
    if (way.isCrouched) Movement().ToggleCrouchMode();
  }
}

TEST_F(PlayerTest, AScriptedRunFindsItsPointWhereverHeLooked) {
  // He looks down and far off his course, so a run that followed his view would miss the point,
  // which lies 14 m straight along the street.
  Hub().playerCam->Parent()->SetLocalEuler({30, 140, 0});
  const SceneObject& point =
      Build("{name: Goal, position: [0, 0, -11], SphereCollider: {isTrigger: true}, PlayerRunPoint: {}}");
  RunSeconds(1);
  EXPECT_FALSE(Hub().IsInputAllowed);
  // Input comes back when the run is over, so it serves as the sign of his arrival.
  ASSERT_TRUE(RunUntil([] { return Hub().IsInputAllowed; }, 5));
  EXPECT_LT(Distance(Hub().player->Position(), point.Position()), 1);
}

TEST_F(PlayerTest, TheForwardTutorialShowsBetweenItsZonesAndNeverAgain) {
  const SceneObject& panel = *Hub().mhud->forwardJoystickTutorial;
  // The third zone has the same tag as the first but must show nothing, since the tutorial has
  // been seen by then.
  for (const auto& [tag, shown] :
       {std::pair{"ForwardTutorial", true}, {"HideForwardTutorial", false}, {"ForwardTutorial", false}}) {
    // The zone is built where he already stands, so he is inside it without a step. The doubled
    // braces are fmt's way to write single ones.
    Build(fmt::format("{{from: levels/zone, tag: {}, position: [-14, 0, -11]}}", tag));
    RunFrames(3);
    EXPECT_EQ(panel.IsActiveSelf(), shown) << tag;
  }
}

TEST_F(PlayerTest, AShockTopplesHimAndFailsTheLevel) {
  const SceneObject& hands = *Hub().playerController->handsCamera;
  Hub().playerController->ChangePlayerState(PlayerState::ELECTRIC_SHOCK);
  RunSeconds(0.5);
  // His hands still show at the start of the shock and must be gone once the view has come down.
  EXPECT_TRUE(hands.IsActiveSelf());
  RunSeconds(2.7);
  EXPECT_LT(Hub().playerCam->Position().y, 0.9f);
  EXPECT_FALSE(hands.IsActiveSelf()) << "his arms stay upright over the toppled view";
  // Ended but not completed is how a failed level reads.
  EXPECT_TRUE(Hub().mhud->HasLevelEnded() && !Hub().mhud->isLevelCompleted);
}

}  // namespace
}  // namespace fm

/*
 * Tests the small components that script a level by building each from a line of YAML and, where
 * it needs a trigger, putting that over the player or the neighbor. Surround places the trigger
 * and runs a few frames so that it can take effect, and IsWon reads the outcome from the HUD.
 */
#include "core/hud/hud.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "support/quiet_house.h"

namespace fm {
namespace {

class LevelScripts : public QuietHouse {
 protected:
  /// A trigger volume with that component, put over somebody.
  SceneObject& Surround(const SceneObject& who, const std::string& component) {
    SceneObject& zone = Build("{name: Zone, SphereCollider: {isTrigger: true, radius: 2}, " + component + "}");
    zone.SetPosition(who.Position());
    RunFrames(4);
    return zone;
  }

  static bool IsWon() { return Hub().mhud->isLevelCompleted; }
};

TEST_F(LevelScripts, ACheckPointWinsForThePlayerOnlyAndFlashesASecondLater) {
  Begin();
  SceneObject& flash = Build("{name: Flash, active: false}");
  // Destroyed before the player's zone is built, so that a win can be put down to one of them.
  Surround(*Hub().neighbor, "CheckPoint: {}").Destroy();
  EXPECT_FALSE(IsWon());
  Surround(*Hub().player, "CheckPoint: {flashCam: Flash}");
  EXPECT_TRUE(IsWon() && !flash.IsActive());
  RunSeconds(1);
  EXPECT_TRUE(flash.IsActive());
}

TEST_F(LevelScripts, AFinishWinsFiveSecondsAfterTheNeighborWalksInWhileItsMarkIsShown) {
  Begin();
  SceneObject& mark = Build("{name: Mark}");
  Surround(*Hub().player, "Finish: {reached: Mark}");
  RunSeconds(6);
  EXPECT_FALSE(IsWon());
  mark.SetActive(false);
  // With its mark hidden, a finish ignores the neighbor, however long she stays.
  SceneObject& finish = Surround(*Hub().neighbor, "Finish: {reached: Mark}");
  RunSeconds(6);
  EXPECT_FALSE(IsWon());
  finish.Destroy();
  mark.SetActive(true);
  Surround(*Hub().neighbor, "Finish: {reached: Mark}");
  // The 4.5 seconds stay short of the five needed, and one more second passes them.
  RunSeconds(4.5f);
  EXPECT_FALSE(IsWon());
  RunSeconds(1);
  EXPECT_TRUE(IsWon());
}

TEST_F(LevelScripts, AnIntruderThatBumpsIntoHerFailsTheLevel) {
  Begin();
  // The ball starts 2.3 above her place, and its rigid body lets it fall onto her.
  Build("{name: Ball, SphereCollider: {radius: 0.2}, RigidBody: {}, Intruder: {}}")
      .SetPosition(HerPlace() + kUp * 2.3f);
  EXPECT_TRUE(RunUntil([] { return Hub().mhud->LevelFailScreen->IsActive(); }, 3));
}

TEST_F(LevelScripts, ATutorialPanelHoldsTheClockAndARadarGoesWhenItIsReached) {
  Begin();
  SceneObject& panel = Build("TutorialPanel: {}");
  EXPECT_EQ(Clock().Scale(), 0);
  panel.SetActive(false);
  EXPECT_TRUE(Surround(*Hub().neighbor, "RadarTutorial: {}").IsActive());
  EXPECT_FALSE(Surround(*Hub().player, "RadarTutorial: {}").IsActive());
}

TEST_F(LevelScripts, ATypeWriterTypesItsOwnTextAndThenFallsSilent) {
  SceneObject& label = Build("{Text: {text: 你好吗呀}, AudioSource: {}, TypeWriterText: {}}");
  // Each of these characters takes several bytes in UTF-8, so the typing must advance by whole
  // characters: two of the four are out by now.
  RunSeconds(0.07);
  EXPECT_EQ(label.Get<Text>()->text, "你好");
  RunSeconds(0.2);
  EXPECT_EQ(label.Get<Text>()->text, "你好吗呀");
  EXPECT_FALSE(label.Get<AudioSource>()->IsEnabled());
}

}  // namespace
}  // namespace fm

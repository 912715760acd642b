/*
 * Runs the choice between escape and failure after the player is caught. OnEnabled starts
 * CountDown, which drains the bar and then fails the level, while WatchRadForRevive can halt it
 * with a rewarded video. The two share isReviveStart: while it is true, the countdown stands
 * still. A watched video leads to ReviveAfterRad, which frees the player, moves the teacher away
 * and hides the screen.
 */
#include "front_end/revive/revive_screen.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/line_of_sight.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "front_end/ads/ads_handler.h"
#include "level_objects/teacher/animation_events.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace fm {

namespace {

// A hundred steps of 0.05 seconds give the player about five seconds, not counting time spent in a
// video.
constexpr int kBarSteps = 100;
constexpr float kSecondsPerStep = 0.05f;

}  // namespace

REGISTER_COMPONENT(ReviveScreen);

void ReviveScreen::Describe(Type<ReviveScreen>& type) {
  type.Field("pointForEnemyRespawn", &ReviveScreen::pointForEnemyRespawn).Required();
  type.Field("reviveFiller", &ReviveScreen::reviveFiller).Required();
  type.Field("isReviveStart", &ReviveScreen::isReviveStart);
  type.Action("WatchRadForRevive", &ReviveScreen::WatchRadForRevive);
}

void ReviveScreen::OnEnabled() {
  Constant::LogDesignEvent("Gameplay:PlayerCaught:EscapeScreen:Show");
  // ReviveAfterRad does not clear this itself, so it is reset here for the next capture.
  isReviveStart = false;
  reviveFiller->fill = 1;
  Start(CountDown());
}

Routine ReviveScreen::CountDown() {
  co_await Seconds(0.1f);
  // The fill goes from 0.99 down to 0. The flag is tested after each step, the last included, so a
  // video opened on an empty bar still holds off the failure.
  for (int left = kBarSteps - 1; left >= 0; --left) {
    reviveFiller->fill = static_cast<float>(left) / kBarSteps;
    co_await Seconds(kSecondsPerStep);
    while (isReviveStart) co_await NextFrame();
  }
  ContinueLevelFail();
  Object().SetActive(false);
}

void ReviveScreen::ContinueLevelFail() {
  Constant::LogDesignEvent("Gameplay:EscapeScreen:TimeUp:LevelFailed");
  if (CentralVariables::GAME_TYPE == gType::none) return;
  // A multi game fails 0.2 seconds later than the others; with no game type nothing is reported,
  // though the screen still closes.
  const float delay = CentralVariables::GAME_TYPE == gType::multi ? 0.2f : 0;
  GameManager::Instance->mhud->LevelFailed(delay, LevelFailCase::PrankFailed);
}

void ReviveScreen::WatchRadForRevive() {
  Constant::LogDesignEvent("Gameplay:EscapeScreen:TapOnEscape");
  // A second tap during the video is ignored. If no video is ready the tap has no effect either,
  // and the bar goes on draining.
  if (isReviveStart || !AdsManager::Instance()->IsRewardedAdReady()) return;
  Constant::LogDesignEvent("Gameplay:EscapeScreen:rAdDisplay");
  // Set before the video is requested, so that a callback that comes at once and clears it is not
  // overwritten.
  isReviveStart = true;
  AdsHandler::Instance()->ShowRewardedVideo({this, &ReviveScreen::ReviveAfterRad},
                                            {this, [this] { isReviveStart = false; }});
}

void ReviveScreen::ReviveAfterRad() {
  Constant::LogDesignEvent("Gameplay:EscapeScreen:rAdDisplayed");
  Constant::LogDesignEvent("Gameplay:EscapeScreen:EscapeSuccess");
  // Asks for the next video now, since another capture can offer an escape only if one is ready.
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  FreePlayer();
  SendTeacherAway();
  Object().SetActive(false);
}

// Gives back control and view with fixed values, not saved ones: sprint is off and the far plane
// is 200, whatever they were before the capture.
void ReviveScreen::FreePlayer() {
  const GameManager& hub = *GameManager::Instance;
  PlayerController& player = *hub.playerController;
  player.ShowHands(true);
  player.movementController->Toggle_Player_Sprint(false);
  hub.mhud->ToggleHudItems(true);
  hub.mhud->ToggleInventoryTrayCanvas(true);
  player.ResumePlayerMovementRotation();
  player.joyStick->SetActive(true);
  hub.playerCam->Get<Camera>()->farClip = 200;
}

void ReviveScreen::SendTeacherAway() {
  const GameManager& hub = *GameManager::Instance;
  NeighbourController& teacher = *hub.neighbourController;
  // The agent is off while the position is set by hand, so that it does not steer against the
  // move, and on again before the patrol resumes.
  teacher.NavAgent->SetEnabled(false);
  teacher.Object().SetPosition(pointForEnemyRespawn->Position());
  teacher.enemyAnimationEvents->DisableAllHoldingItems();
  teacher.enemyAnimationEvents->DisableCameraFail();
  hub.wayPointMovement->ReduceCamera();
  hub.mhud->ToggleCam();
  teacher.NavAgent->SetEnabled(true);
  hub.wayPointMovement->StartMovementAfterChaseEnd();
  teacher.Object().SetActive(true);
  LineOfSight& sight = *hub.alertComponent->lineOfSight;
  // Started on the sight component itself, not on this screen, which is hidden right afterwards.
  sight.Start(sight.ResetMe(0));
}

}  // namespace fm

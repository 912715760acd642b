/*
 * Brings teacher and player face to face, takes his controls away and settles the outcome by game
 * type. `CatchPlayer` first stops her agent and her routine's visits, then turns the two to each
 * other. A bot match goes straight to a failed level; in single play she scolds him, and he gets a
 * revive popup or a failed level. It relies on the chase having left `target` set, so that the
 * caught avatar can be found through it.
 */
#include "characters/teacher/player_catch.h"

#include "characters/player/player_controller.h"
#include "characters/player/stunn_module.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/guidance/hint_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "front_end/ads/ads_manager.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "level_objects/teacher/animation_events.h"
#include "multiplayer/avatar/movement_controller_multiplayer.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/timing/tweens.h"

namespace fm {
namespace {

constexpr float kScoldingTime = 4;  // seconds
/// Metres from her middle to the front of her body, with the view's nearest plane.
constexpr float kBodyDepth = 0.4f;
// About 83 minutes, so the next visit doesn't come due while he is held.
constexpr int kNoVisitSoon = 5000;  // seconds

// His view turns over half a second, but she turns at once, and only in yaw because the gap is
// flattened. If the view is 0.25 m from her middle, she is moved back 0.15 m to make up
// `kBodyDepth`.
void TurnToEachOther(NeighbourController& teacher) {
  if (Camera* camera = teacher.playerCam->Get<Camera>()) camera->SetEnabled(true);
  SceneObject& view = *teacher.playerCam->Parent();
  Tweens().RotateTo(view, ToEuler(LookRotation(teacher.face->Position() - view.Position())), {.time = 0.5f});
  SceneObject& figure = teacher.Object();
  const Vec3 gap = Flat(view.Position() - figure.Position());
  if (Length(gap) < 0.01f) return;
  // A turn still running on her would overwrite the yaw set below.
  Tweens().Stop(figure);
  Vec3 angles = figure.Euler();
  angles.y = ToEuler(LookRotation(Normalized(gap))).y;
  figure.SetEuler(angles);
  // A view inside her would see her from within.
  if (Length(gap) < kBodyDepth) figure.SetPosition(figure.Position() - Normalized(gap) * (kBodyDepth - Length(gap)));
}

void EndBotMatch(NeighbourController& teacher) {
  SoundManager::Play(SoundManager::SoundEfect::SCREAM);
  GameManager::Instance->mhud->LevelFailed(kScoldingTime, LevelFailCase::PrankFailed);
  GameManagerMultiplayer::Instance->mUIControllerMultiplayer->DisableControls();
  auto* avatar = teacher.target ? teacher.target->Get<MovementControllerMultiplayer>()
                                : Scenes().Find<MovementControllerMultiplayer>();
  if (avatar) avatar->isActive = false;
}

void Scold(NeighbourController& teacher) {
  GameManager& hub = *GameManager::Instance;
  hub.playerController->ShowHands(false);
  teacher.SayOneOf(teacher.dialogueOnCatchPlayer, 0);
  hub.hintManager->HideHintPanel();
  hub.mhud->ToggleHudItems(false);
  hub.mhud->ToggleInventoryTrayCanvas(false);
  if (hub.stockInventory) hub.stockInventory->Object().SetActive(false);
}

void OfferReviveOrFail() {
  HUD& hud = *GameManager::Instance->mhud;
  // Decided at the moment of the catch: an ad that becomes ready during the scolding doesn't
  // change the outcome.
  if (AdsManager::Instance()->IsRewardedAdReady()) return hud.Schedule(&HUD::ShowRevivePopup, kScoldingTime);
  Constant::LogDesignEvent("Gameplay:PlayerCaught:rAdNotLoaded:LevelFailed");
  hud.LevelFailed(kScoldingTime, LevelFailCase::PrankFailed);
}

}  // namespace

void CatchPlayer(NeighbourController& teacher) {
  const bool isSinglePlay = CentralVariables::GAME_TYPE == gType::single;
  // Or a revive would send her off as a statue.
  if (StunnModule* gun = GameManager::Instance->stunnModule) gun->BreakStun();
  // Goes off before she is placed by hand, or the agent would go on taking her along its path.
  teacher.NavAgent->SetEnabled(false);
  teacher.enemyAnimationEvents->DisableAllHoldingItems();
  teacher.animationController->ChangeAnimationState(Enemy_States::Attack, 1, Enemy_Face_States::IdleFace);
  teacher.wayPointMovement->isHoldingPlayer = true;
  teacher.wayPointMovement->remainingTimeToMoveToPlayer = kNoVisitSoon;
  TurnToEachOther(teacher);

  if (CentralVariables::isLocalMultiplayer) {
    EndBotMatch(teacher);
  } else if (isSinglePlay) {
    Scold(teacher);
  }
  // There may be no such controller, as the bot match freezes its own avatar in `EndBotMatch`.
  if (PlayerController* player = GameManager::Instance->playerController) {
    player->StopPlayerMovementRotation();
    player->joyStick->SetActive(false);
  }
  Constant::LogDesignEvent("Gameplay:PlayerCaught");
  if (isSinglePlay) OfferReviveOrFail();
}

}  // namespace fm

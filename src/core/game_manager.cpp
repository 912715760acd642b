/*
 * Gives the gameplay scene one place to look up its parts, and adds a few actions that need them:
 * pausing on the back key, ending the level, screen effects and door keys. OnCreated publishes
 * Instance, OnStarted sets the starting state, and OnFrame then watches for the back key. The win,
 * the fail and the screen overlays go through mhud; an overlay is switched on at once and its
 * switch-off scheduled in the same call.
 */
#include "core/game_manager.h"

#include "characters/player/player_controller.h"
#include "characters/player/stunn_module.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/enemy_ai.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/guidance/hint_manager.h"
#include "core/hud/camera_shake.h"
#include "core/hud/hud.h"
#include "core/level/level_data.h"
#include "core/level/level_spawner.h"
#include "core/loading/loading_screen.h"
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "front_end/stock/inventory_tray_canvas.h"
#include "front_end/store/store_menu.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/locks/chockey_lock_manager.h"
#include "interaction/locks/door_lock_manager.h"
#include "interaction/locks/window_lock_manager.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Type<GameManager>& type) {
  // Puts the hub ahead of components of the default order, so that Instance is set when they look
  // for it.
  type.Order(-100);
  type.Field("mhud", &GameManager::mhud).Required();
  type.Field("hintManager", &GameManager::hintManager);
  type.Field("levelSpawner", &GameManager::levelSpawner);
  type.Field("player", &GameManager::player);
  type.Field("playerCam", &GameManager::playerCam);
  type.Field("playerController", &GameManager::playerController);
  type.Field("stunnModule", &GameManager::stunnModule);
  type.Field("shakeEffect", &GameManager::shakeEffect);
  type.Field("neighbor", &GameManager::neighbor);
  type.Field("neighbourController", &GameManager::neighbourController);
  type.Field("wayPointMovement", &GameManager::wayPointMovement);
  type.Field("alertComponent", &GameManager::alertComponent);
  type.Field("enemyAI", &GameManager::enemyAI);
  type.Field("secondaryCamera", &GameManager::secondaryCamera);
  type.Field("inventoryManager", &GameManager::inventoryManager);
  type.Field("inventoryTrayCanvas", &GameManager::inventoryTrayCanvas);
  type.Field("stockInventory", &GameManager::stockInventory);
  type.Field("doorLockManager", &GameManager::doorLockManager);
  type.Field("windowLockManager", &GameManager::windowLockManager);
  type.Field("chockeyLockManager", &GameManager::chockeyLockManager);
  type.Field("IsInputAllowed", &GameManager::IsInputAllowed);
  type.Field("canUpdateContext", &GameManager::canUpdateContext);
  type.Field("STARS", &GameManager::STARS);
  type.Action("AddKeyToInventory", &GameManager::AddKeyToInventory);
  type.Action("ShowLevelWin", &GameManager::ShowLevelWin);
}

// soundManager is looked up here because Describe has no field for it. Clearing isCinematicEnd
// keeps MayPause false until something raises the flag.
void GameManager::OnStarted() {
  soundManager = Scenes().Find<SoundManager>();
  AddKeyToInventory(0);
  Constant::isCinematicEnd = false;
}

// A match hands every back press to its own screens, if it finds them, without asking MayPause; a
// single game pauses only when MayPause agrees.
void GameManager::OnFrame() {
  if (!Input().WasBackPressed()) return;
  if (CentralVariables::GAME_TYPE != gType::single) {
    if (auto* screens = Scenes().Find<MultiplayerUIController>()) screens->OnPauseBtnPressed();
  } else if (MayPause()) {
    Input().Consume(Key::Escape);  // the pause screen, shown now, would take it as its resume
    mhud->OnPausePressed();
  }
}

// A pause needs all of this at once: the opening over, the HUD items shown, no panel up and no
// tutorial running. An absent stockInventory counts as closed.
bool GameManager::MayPause() const {
  const bool panelIsOpen = hintManager->IsOpen() || (stockInventory && stockInventory->Object().IsActiveSelf()) ||
                           StoreMenu::IsOpen() || LoadingScreen::IsUp();
  return Constant::isCinematicEnd && mhud->HUDITems->IsActiveSelf() && !panelIsOpen &&
         TutorialsHandler::Current() == TutorialType::NONE;
}

LevelData* GameManager::Level() const { return levelSpawner ? levelSpawner->currentLevelObject.Get() : nullptr; }

void GameManager::ShowLevelWin() { mhud->ShowLevelWin(); }

// Both parameters are values, so they live on inside the routine through the wait; a reference
// could outlast what it refers to.
Routine GameManager::ShowLevelFail(float delay, LevelFailCase failCase) {
  co_await Seconds(delay);
  mhud->LevelFailed(0, failCase);
}

// The shake is set to 0.25 s and the overlay to 0.3 s, so the overlay goes last.
void GameManager::HurtEffect() {
  mhud->Toggle_ScreenDamage(true);
  ShakeCameraForTime(0.25f);
  Schedule(&GameManager::HideHurtEffect, 0.3f);
}

void GameManager::HideHurtEffect() { mhud->Toggle_ScreenDamage(false); }

void GameManager::ShowScreenElectricEffect(float time) {
  ShakeCameraForTime(time);
  mhud->Toggle_ScreenEffect(true);
  Schedule(&GameManager::HideShockEffect, time);
}

void GameManager::HideShockEffect() { mhud->Toggle_ScreenEffect(false); }

// Overwrites the duration rather than adding to it: a hurt after a call with 2 sets it to 0.25.
void GameManager::ShakeCameraForTime(float seconds) {
  shakeEffect->SetEnabled(true);
  shakeEffect->shakeDuration = seconds;
}

void GameManager::Toggle_SecondaryCamera() { secondaryCamera->SetEnabled(!secondaryCamera->IsEnabled()); }

bool GameManager::hasKey(int keyId) const { return std::ranges::find(doorKeys_, keyId) != doorKeys_.end(); }

// Keeps each id once: adding key 3 twice leaves one entry.
void GameManager::AddKeyToInventory(int keyId) {
  if (!hasKey(keyId)) doorKeys_.push_back(keyId);
}

}  // namespace fm

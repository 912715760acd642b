/*
 * Gives interaction code one way to reach the game's shared objects through their global
 * instances. The functions that return references dereference without a check, so GameManager and
 * the member asked for must exist before the call. Those that return pointers can give null, which
 * the caller has to test.
 */
#include "interaction/surroundings.h"

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_data.h"
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/inventory/items_holder.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

HUD& Surroundings::Hud() { return *GameManager::Instance->mhud; }

InventoryManager& Surroundings::Inventory() { return *GameManager::Instance->inventoryManager; }

PlayerController& Surroundings::Player() { return *GameManager::Instance->playerController; }

ItemsHolder& Surroundings::Hands() { return *Player().itemsHolder; }

SceneObject& Surroundings::PlayerCamera() { return *GameManager::Instance->playerCam; }

LevelData* Surroundings::Level() { return GameManager::Instance->Level(); }

MultiplayerUIController* Surroundings::MatchScreen() {
  // Outside a multiplayer game, or before its manager exists, there is no match screen.
  if (CentralVariables::GAME_TYPE != gType::multi || !GameManagerMultiplayer::Instance) return nullptr;
  return GameManagerMultiplayer::Instance->mUIControllerMultiplayer;
}

void Surroundings::PlayClip(const Sound& clip) {
  // An empty clip or a missing sound manager means silence, so callers can pass an unset clip.
  if (clip && SoundManager::instance) SoundManager::instance->PlaySingle(clip, 1);
}

bool Surroundings::IsAutomaticTeacher(const Collider& other) {
  // The tag alone is not enough: in a multiplayer game that is not local, even a collider tagged
  // ENEMY gives false.
  return other.HasTag(Constant::TAG::ENEMY) &&
         (CentralVariables::GAME_TYPE == gType::single || CentralVariables::isLocalMultiplayer);
}

}  // namespace fm

#include "interaction/surroundings.h"

#include "@GMM@.h"
#include "@MUI@.h"
#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_data.h"
#include "core/level/level_spawner.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/inventory/items_holder.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

HUD& Surroundings::Hud() { return *GameManager::Instance->mhud; }

InventoryManager& Surroundings::Inventory() { return *GameManager::Instance->inventoryManager; }

PlayerController& Surroundings::Player() { return *GameManager::Instance->playerController; }

ItemsHolder& Surroundings::Hands() { return *Player().itemsHolder; }

SceneObject& Surroundings::PlayerCamera() { return *GameManager::Instance->playerCam; }

LevelData* Surroundings::Level() {
  const LevelSpawner* spawner = GameManager::Instance->levelSpawner;
  return spawner ? spawner->currentLevelObject.Get() : nullptr;
}

MultiplayerUIController* Surroundings::MatchScreen() {
  if (CentralVariables::GAME_TYPE != gType::multi || !GameManagerMultiplayer::Instance) return nullptr;
  return GameManagerMultiplayer::Instance->mUIControllerMultiplayer;
}

bool Surroundings::IsAutomaticTeacher(const Collider& other) {
  return other.HasTag(Constant::TAG::ENEMY) &&
         (CentralVariables::GAME_TYPE == gType::single || CentralVariables::isLocalMultiplayer);
}

}  // namespace fm

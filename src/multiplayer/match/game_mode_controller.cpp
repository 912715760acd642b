/*
 * Sets the shared scene up from the global game type as it wakes: a level gets its HUD and the
 * listed objects, while a match has these switched off and its own parts spawned.
 */
#include "multiplayer/match/game_mode_controller.h"

#include "core/state/central_variables.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(GameModeController);

void GameModeController::Describe(Type<GameModeController>& type) {
  type.Order(-900);
  type.Field("SinglePlayerObjects", &GameModeController::SinglePlayerObjects);
  type.Field("MultiplayerObject", &GameModeController::MultiplayerObject);
  type.Field("SinglePlayerHUD", &GameModeController::SinglePlayerHUD).Required();
  type.Field("ObjectsToOffInMultiplayer", &GameModeController::ObjectsToOffInMultiplayer);
  type.Field("Env", &GameModeController::Env).Required();
}

void GameModeController::OnCreated() {
  Env->SetActive(true);
  // With no type chosen, the other objects stay as the scene has them.
  if (CentralVariables::GAME_TYPE == gType::none) return;
  const bool isLevel = CentralVariables::GAME_TYPE == gType::single;
  // SinglePlayerObjects is not a required field, so it may be unset.
  if (isLevel && SinglePlayerObjects) SinglePlayerObjects->SetActive(true);
  SinglePlayerHUD->SetActive(isLevel);
  for (const Ref<SceneObject>& object : ObjectsToOffInMultiplayer) object->SetActive(isLevel);
  if (isLevel) return;
  for (const Template& part : MultiplayerObject) Scenes().Spawn(part);
}

}  // namespace fm

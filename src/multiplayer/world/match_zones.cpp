/*
 * Two trigger zones for a match: one reports the intruder's escape to GameManagerMultiplayer, the
 * other changes his hint when his camera enters the room.
 */
#include "multiplayer/world/match_zones.h"

#include "core/state/constant.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(ExitColliders);
REGISTER_COMPONENT(RoomEnterCheck);

void ExitColliders::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  GameManagerMultiplayer::Instance->MissionComplete(MP_MODE::Theif, Mission_State::Escaped);
}

void RoomEnterCheck::Describe(Type<RoomEnterCheck>& type) {
  type.Field("AssistantText", &RoomEnterCheck::AssistantText);
}

void RoomEnterCheck::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER_CAM) || CentralVariables::GAME_MODE != MP_MODE::Theif || !AssistantText)
    return;
  AssistantText->text = "Collect the GiftBox.";
  // Switching the zone off makes the hint a single event; a later entry cannot overwrite a newer
  // text such as the one for the escape.
  SetCollidersEnabled(Object(), false);
}

}  // namespace fm

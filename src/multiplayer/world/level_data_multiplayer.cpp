/*
 * Places the gift boxes on the intruder's device, hides them after a theft and brings them back
 * for a rematch. Entries of mCollectable and relocatePositions belong together by index, which
 * OnCheck enforces before SpawnLevel relies on it.
 */
#include "multiplayer/world/level_data_multiplayer.h"

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "multiplayer/world/interactable_multiplayer.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(LevelDataMultiplayer);

void LevelDataMultiplayer::Describe(Type<LevelDataMultiplayer>& type) {
  type.Field("StealObj", &LevelDataMultiplayer::StealObj);
  type.Field("mCollectable", &LevelDataMultiplayer::mCollectable);
  type.Field("relocatePositions", &LevelDataMultiplayer::relocatePositions);
  type.Field("RoomEnterCollider", &LevelDataMultiplayer::RoomEnterCollider);
  // SpawnLevel returns Objective[0] in either mode, so the list must not be empty.
  type.Field("Objective", &LevelDataMultiplayer::Objective).AtLeastItems(1);
}

void LevelDataMultiplayer::OnCheck() const {
  Require(relocatePositions.size() == mCollectable.size(), "every gift box needs an entry in relocatePositions");
  for (const Ref<SceneObject>& places : relocatePositions)
    Require(places->ChildCount() >= 4, "a gift box needs four places");
}

std::string LevelDataMultiplayer::SpawnLevel() {
  for (const Ref<SceneObject>& trigger : RoomEnterCollider) trigger->SetActive(false);
  if (CentralVariables::GAME_MODE != MP_MODE::Theif) return Objective[0];

  for (const Ref<SceneObject>& box : StealObj) {
    box->SetActive(true);
    if (auto* collider = box->Get<BoxCollider>()) collider->SetEnabled(true);
  }
  // Integer division turns the draw into a place from 0 to 3: 27 gives 2 and 39 gives 3, which is
  // why OnCheck asks for four children. One draw serves all the boxes, and it is kept in Constant
  // for the event that Fly logs.
  const int place = Constant::GiftBoxLocationIndex[0] = Random().Int(0, 39) / 10;
  for (size_t i = 0; i < mCollectable.size(); ++i) {
    mCollectable[i]->SetPosition(relocatePositions[i]->Child(place).Position());
    Constant::LogDesignEvent(fmt::format("Multiplayer:{}_GiftboxPlaced:{}", i + 1, place));
  }
  return Objective[0];
}

void LevelDataMultiplayer::HideGiftBoxes() {
  for (const Ref<SceneObject>& box : mCollectable) box->SetActive(false);
}

void LevelDataMultiplayer::RestoreGiftBoxes() {
  // While this flag is set, onCollection starts no flight, so restoring the boxes alone would
  // leave them impossible to take.
  Constant::IsGiftBoxAlreadyCollected = false;
  for (const Ref<SceneObject>& box : mCollectable) box->Get<InteractableMultiplayer>()->Restore();
}

}  // namespace fm

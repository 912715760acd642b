/*
 * Shows a button while something tagged as the player's camera is inside a trigger, and offers two
 * ways to put a numbered key in the inventory. ButtonZone only switches the button. Collectable
 * adds an action, onCollection, for content to call, while AddKeyForDoorOpen grants its key on
 * starting, without a press.
 */
#include "interaction/approach/button_zone.h"

#include "core/game_manager.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ButtonZone);

void ButtonZone::Describe(Type<ButtonZone>& type) { type.Field("interactionBtn", &ButtonZone::interactionBtn); }

void ButtonZone::OnTriggerEntered(Collider& other) {
  // Other colliders pass through without effect, and a zone without a button does nothing.
  if (interactionBtn && other.HasTag(Constant::TAG::PLAYER_CAM)) interactionBtn->SetActive(true);
}

void ButtonZone::OnTriggerLeft(Collider& other) {
  if (interactionBtn && other.HasTag(Constant::TAG::PLAYER_CAM)) interactionBtn->SetActive(false);
}

REGISTER_COMPONENT(Collectable);

void Collectable::Describe(Type<Collectable>& type) {
  type.Base<ButtonZone>();
  type.Field("ObjectID", &Collectable::ObjectID);
  type.Action("onCollection", &Collectable::onCollection);
}

// Grants the key alone: the button and the trigger stay as they are.
void Collectable::onCollection() { GameManager::Instance->AddKeyToInventory(ObjectID); }

/// Grants a numbered key when its object is first switched on.
class AddKeyForDoorOpen : public Component {
 public:
  static void Describe(Type<AddKeyForDoorOpen>& type) { type.Field("keyId", &AddKeyForDoorOpen::keyId); }
  void OnStarted() override { GameManager::Instance->AddKeyToInventory(keyId); }

  int keyId = 0;
};
REGISTER_COMPONENT(AddKeyForDoorOpen);

}  // namespace fm

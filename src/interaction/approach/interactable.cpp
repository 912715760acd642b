/*
 * Handles an object that the player walks up to and presses. When the player's camera enters or
 * leaves the trigger, the matching hook is called; OfferButton and WithdrawButton connect and
 * disconnect Press on the button. Press asks Accepts first, then goes to OnRefusal or
 * OnInteraction, and the latter closes the zone, hides the button and starts the timed
 * consequences. KeyedInteractable changes the test to whether a key is held.
 */
#include "interaction/approach/interactable.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "interaction/surroundings.h"
#include "interaction/timed_switch.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/button.h"

namespace fm {

REGISTER_COMPONENT(Interactable);

void Interactable::Describe(Type<Interactable>& type) {
  type.Field("showLevelComplete", &Interactable::showLevelComplete);
  type.Field("waitForLevelComplete", &Interactable::waitForLevelComplete).AtLeast(0);
  type.Field("objCol", &Interactable::objCol);
  type.Field("interactionBtn", &Interactable::interactionBtn);
  type.Field("mObject", &Interactable::mObject);
  type.Field("objectsToEnable", &Interactable::objectsToEnable);
  type.Field("objectsToDisable", &Interactable::objectsToDisable);
  type.Field("objectsEnableTime", &Interactable::objectsEnableTime);
  type.Field("objectsDisableTime", &Interactable::objectsDisableTime);
  // The action that content knows as OnInteraction is bound to Press, so it passes the Accepts
  // test just as a click does.
  type.Action("OnInteraction", &Interactable::Press);
}

void Interactable::OnCheck() const {
  // StartConsequences reads each list and its delays by the same index.
  RequireDelays(objectsToEnable, objectsEnableTime, "objectsEnableTime");
  RequireDelays(objectsToDisable, objectsDisableTime, "objectsDisableTime");
  Require(!interactionBtn || interactionBtn->Get<Button>(), "interactionBtn has no Button");
}

void Interactable::Press() {
  if (!Accepts()) return OnRefusal();
  OnInteraction();
}

void Interactable::OnInteraction() {
  SetZoneEnabled(false);
  // Hiding leaves Press connected to the button; WithdrawButton is what removes it.
  ShowButton(false);
  StartConsequences();
}

void Interactable::StartConsequences() {
  for (size_t i = 0; i < objectsToEnable.size(); ++i)
    Start(SwitchAfter(objectsToEnable[i], objectsEnableTime[i], true));
  for (size_t i = 0; i < objectsToDisable.size(); ++i)
    Start(SwitchAfter(objectsToDisable[i], objectsDisableTime[i], false));
  if (showLevelComplete) Surroundings::Hud().Schedule(&HUD::ShowLevelWin, waitForLevelComplete);
}

void Interactable::OnTriggerEntered(Collider& other) {
  if (other.HasTag(Constant::TAG::PLAYER_CAM)) OnPlayerCameraEnter(other.Object());
}

void Interactable::OnTriggerLeft(Collider& other) {
  if (other.HasTag(Constant::TAG::PLAYER_CAM)) OnPlayerCameraExit();
}

void Interactable::OfferButton() {
  if (!interactionBtn) return;
  ShowButton(true);
  Signal<>& onClick = interactionBtn->Get<Button>()->onClick;
  // Offering twice without a withdrawal must not add Press twice, or one click would run it twice.
  if (!onClick.Contains(this, &Interactable::Press)) onClick.Add(this, &Interactable::Press);
}

void Interactable::WithdrawButton() {
  if (!interactionBtn) return;
  ShowButton(false);
  interactionBtn->Get<Button>()->onClick.Remove(this, &Interactable::Press);
}

void Interactable::ShowButton(bool shown) const {
  if (interactionBtn) interactionBtn->SetActive(shown);
}

void Interactable::ShowButtonAncestor(int generations, bool shown) const {
  // With 0 generations this is the button itself, with 1 its parent. If the chain ends early,
  // nothing is switched.
  SceneObject* ancestor = interactionBtn;
  while (ancestor && generations-- > 0) ancestor = ancestor->Parent();
  if (ancestor) ancestor->SetActive(shown);
}

void Interactable::SetZoneEnabled(bool enabled) const {
  if (objCol) objCol->SetEnabled(enabled);
}

void KeyedInteractable::Describe(Type<KeyedInteractable>& type) {
  type.Base<Interactable>();
  type.Field("DependencyObjectId", &KeyedInteractable::DependencyObjectId);
}

// Asked at each press, so a key gained after a refusal counts the next time.
bool KeyedInteractable::Accepts() const { return GameManager::Instance->hasKey(DependencyObjectId); }

}  // namespace fm

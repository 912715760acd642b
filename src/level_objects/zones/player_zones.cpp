/*
 * Three separate triggers that answer to the player's collider and ignore others. The first starts
 * timed switches and may hide an item's objects, the second brings up a redirect point and then
 * retires itself, and the third opens a box collider. They share no state, and each works on the
 * objects set in its fields.
 */
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "core/state/constant.h"
#include "core/utility/object_lists.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/surroundings.h"
#include "interaction/timed_switch.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// Each time that the player walks in, it switches objects on timers, and can clear the screen and his hand.
class ActionsOnPlayerInteraction : public Component {
 public:
  static void Describe(Type<ActionsOnPlayerInteraction>& type) {
    type.Field("objectsToEnable", &ActionsOnPlayerInteraction::objectsToEnable);
    type.Field("objectsToDisable", &ActionsOnPlayerInteraction::objectsToDisable);
    type.Field("timeForEnableObjects", &ActionsOnPlayerInteraction::timeForEnableObjects);
    type.Field("timeForDisableObjects", &ActionsOnPlayerInteraction::timeForDisableObjects);
    type.Field("itemToOff", &ActionsOnPlayerInteraction::itemToOff);
    type.Field("ShouldDisableHUD", &ActionsOnPlayerInteraction::ShouldDisableHUD);
  }

  // Each list of objects goes with its own list of delays, so the two pairs are checked
  // separately.
  void OnCheck() const override {
    RequireDelays(objectsToEnable, timeForEnableObjects, "timeForEnableObjects");
    RequireDelays(objectsToDisable, timeForDisableObjects, "timeForDisableObjects");
  }

  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    if (ShouldDisableHUD) GameManager::Instance->wayPointMovement->ActionForFullScreenCinematics(true);
    SwitchAllAfter(*this, objectsToEnable, timeForEnableObjects, true);
    SwitchAllAfter(*this, objectsToDisable, timeForDisableObjects, false);
    // This return skips only the item, so a step that must run for every entry belongs above it.
    if (itemToOff == ItemName::NONE) return;
    // The lookup can come back empty, in which case there is nothing to hide.
    if (const DummyItem* item = Surroundings::Hands().GetItemByItemName(itemToOff))
      SetAllActive(item->itemObjects, false);
  }

  std::vector<Ref<SceneObject>> objectsToEnable, objectsToDisable;
  std::vector<float> timeForEnableObjects, timeForDisableObjects;
  ItemName itemToOff = ItemName::NONE;
  bool ShouldDisableHUD = false;
};
REGISTER_COMPONENT(ActionsOnPlayerInteraction);

/// Sends the teacher to a distraction point when the player first walks in.
class TriggerForTrapReaction : public Component {
 public:
  static void Describe(Type<TriggerForTrapReaction>& type) {
    type.Field("RedirectPoint", &TriggerForTrapReaction::RedirectPoint).Required();
  }

  // Switching off both the collider and the object keeps a second entry from reaching this.
  // Nothing in this class switches them on again.
  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    RedirectPoint->SetActive(true);
    Object().Get<Collider>()->SetEnabled(false);
    Object().SetActive(false);
  }

  Ref<SceneObject> RedirectPoint;
};
REGISTER_COMPONENT(TriggerForTrapReaction);

/// A mound with something buried in it. Its box gives way when the player comes.
class Grave : public Component {
 public:
  static void Describe(Type<Grave>& type) {
    type.Field("grave", &Grave::grave).Required();
    type.Field("key", &Grave::key).Required();
    type.Action("onDig", &Grave::onDig);
  }

  // Swaps the mound for what it hid. It is registered as an action, apart from the trigger below,
  // so walking in does not dig. Calling it again changes nothing.
  void onDig() {
    grave->SetActive(false);
    key->SetActive(true);
  }

  // Only the box collider is switched off, and it stays off when the player leaves. An object
  // without one is left as it is.
  void OnTriggerEntered(Collider& other) override {
    auto* box = Object().Get<BoxCollider>();
    if (box && other.HasTag(Constant::TAG::PLAYER)) box->SetEnabled(false);
  }

  Ref<SceneObject> grave, key;
};
REGISTER_COMPONENT(Grave);

}  // namespace fm

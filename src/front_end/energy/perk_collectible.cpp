/*
 * Takes a star or an energy can and pays it out. OnInteraction shuts the object off from further
 * taps, starts CollectDrink for the effects and the payment, and marks the object's name as
 * collected. A star pays without waiting, while a can first flies toward the camera and is then
 * drunk or put in stock. The object stays for DestroyTime after the payment.
 */
#include "front_end/energy/perk_collectible.h"

#include <utility>

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/energy/energy_manager.h"
#include "front_end/store/balances.h"
#include "interaction/inventory/items_holder.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(PerkCollectible);

void PerkCollectible::Describe(Type<PerkCollectible>& type) {
  type.Base<ItemCollection>();
  type.Field("perk", &PerkCollectible::perk);
  type.Field("objectAnimator", &PerkCollectible::objectAnimator);
  type.Field("objectAnimatorString", &PerkCollectible::objectAnimatorString);
  type.Field("isTutorialCollectible", &PerkCollectible::isTutorialCollectible);
  type.Field("isPrefBasedItem", &PerkCollectible::isPrefBasedItem);
  type.Field("DestroyTime", &PerkCollectible::DestroyTime).AtLeast(0);
}

void PerkCollectible::OnStarted() {
  // The name is the key, so two such objects with one name count as the same item.
  if (isPrefBasedItem && PreferenceManager::IsObjectCollected(Object().Name())) Object().SetActive(false);
  ItemCollection::OnStarted();
}

// A drink plays its animation only if the energy is low enough to drink it now. Other items do not
// touch the manager.
bool PerkCollectible::canPlayAnimation() const {
  return itemName != ItemName::ENERGY_DRINK || EnergyManager::Instance->CanRefillEnergy();
}

void PerkCollectible::OnInteraction() {
  // Tests and sets the flag in one step, so a second tap during the flight or the linger pays
  // nothing.
  if (std::exchange(isTaken_, true)) return;
  // It lingers for a while, and must not light the crosshair or hide what lies behind it.
  if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(false);
  PlaySound(SoundType::ON_INTERACT);
  Start(CollectDrink());
  PreferenceManager::MarkObjectCollected(Object().Name());
}

Routine PerkCollectible::CollectDrink() {
  if (objectAnimator && canPlayAnimation()) objectAnimator->SetTrigger(objectAnimatorString);
  const Vec3 place = Object().Position();
  if (perk == PerkType::STAR) {
    Constant::LogDesignEvent("Gameplay:Star:Collected");
    GameManager::Instance->mhud->ShowStarFromPosition(place);
    SoundManager::Play(SoundEfect::CARD_COLLECTION);
    StarItemBehaviour();
  } else if (perk == PerkType::ENERGY_CAN) {
    const Vec3 halfway = (place + GameManager::Instance->playerCam->Position()) / 2.0f;
    // Rises by half a unit, then goes halfway to the camera: from (0, 0, 0) with the camera at (0,
    // 2, 4) the stops are (0, 0.5, 0) and (0, 1, 2). The camera is read once, so the can does not
    // follow it.
    for (const Vec3 stop : std::array{place + Vec3(0, 0.5f, 0), halfway}) {
      Tweens().MoveTo(Object(), stop, {.time = 0.5f});
      // Waits as long as the tween lasts, so that the next move starts where this one ends.
      co_await Seconds(0.5f);
    }
    GameManager::Instance->playerController->itemsHolder->ShowItem(itemName);
    Constant::LogDesignEvent("Gameplay:EnergyDrink:Collected");
    EnergyDrinkItemBehaviour();
  }
}

void PerkCollectible::StarItemBehaviour() {
  PreferenceManager::AddStars(Constant::StarCollectGameplay);
  // Counts stars picked up, one at a time, whereas the stored total grows by StarCollectGameplay.
  ++GameManager::Instance->STARS;
  if (isTutorialCollectible && TutorialsHandler::instance) TutorialsHandler::instance->CompleteCurrentTutorials();
  Object().Destroy(DestroyTime);
}

void PerkCollectible::EnergyDrinkItemBehaviour() {
  if (EnergyManager::Instance->CanRefillEnergy()) {
    // False, because this can never entered the stock and must not be taken from it.
    EnergyManager::Instance->RefillEnergyByDrink(false);
  } else {
    Balances::AddToStock(ItemName::ENERGY_DRINK, 1);
  }
  Object().Destroy(DestroyTime);
}

}  // namespace fm

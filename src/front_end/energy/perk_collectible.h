#pragma once

#include "interaction/items/item_collection.h"

namespace fm {

class Animator;

NAMED_ENUM(PerkType, ENERGY_CAN, STAR, UNLIMITEDENERGY);

/// A star or an energy can that lies in a level. It pays at the first tap and never enters the inventory.
class PerkCollectible : public ItemCollection {
 public:
  static void Describe(Type<PerkCollectible>& type);

  void OnInteraction() override;
  void OnStarted() override;

  PerkType perk = PerkType::STAR;
  Ref<Animator> objectAnimator;
  /// The trigger that taking it sets.
  std::string objectAnimatorString = "Animate";
  /// Taking it ends the running tutorial.
  bool isTutorialCollectible = false;
  /// Once taken it never returns. The profile knows it by its object's name.
  bool isPrefBasedItem = false;
  float DestroyTime = 2;  // seconds

 private:
  bool NeedsLookAlike() const override { return false; }
  bool canPlayAnimation() const;
  Routine CollectDrink();
  void StarItemBehaviour();
  void EnergyDrinkItemBehaviour();

  bool isTaken_ = false;
};

}  // namespace fm

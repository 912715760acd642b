#pragma once

#include "interaction/inventory/look_alike.h"

namespace fm {

class InteractableItem;
class ItemCollection;
class PlayerController;

/// The player's hands: they show the held item's look-alike, and apply, place and throw the item itself.
class ItemsHolder : public Component {
 public:
  static void Describe(Type<ItemsHolder>& type);

  /// Applies the held item at the placer under view.
  void ApplyItem();
  void PlaceCurrentItem(ItemCollection& item, Vec3 placementPosition, Vec3 eulerAngles, bool FollowRotation);
  /// Discards an item that is used up.
  void DestroyItem(ItemCollection& item);
  /// With a `wait` above 0 the arm swings first.
  void DropCurrentItem(bool isOnlyExcluding, float wait);
  void ThrowCurrentItem();
  void ThrowItem(ItemCollection& item, bool isOnlyExcluding);
  Vec3 ThrowDirection() const;

  DummyItem* GetItem(const InteractableItem& item);
  DummyItem* GetItemByItemName(ItemName itemName);
  /// Shows a look-alike without counting it as held.
  void ShowItem(ItemName itemName);
  /// True for what is worn too.
  bool HasItemInHand(ItemName item);
  void CheckForWearables(ItemName itemName);

  void OnCreated() override;

  /// Gathered from the `LookAlike`s below its object.
  std::vector<DummyItem> handItems;
  float throwForce = 400;
  /// Where a thrown item leaves the hand.
  Ref<SceneObject> frontPoint;

 private:
  Routine ThrowWithDelay(float wait, Ref<ItemCollection> item, bool isOnlyExcluding);
  void AdjustItemAngle(ItemCollection& item) const;
  void LetGoOf(const ItemCollection& item);

  Ref<PlayerController> playerController;
};

}  // namespace fm

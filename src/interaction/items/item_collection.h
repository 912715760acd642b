#pragma once

#include "interaction/items/interactable_item.h"
#include "platform/physics/rigid_body.h"

namespace fm {

class MeshRenderer;
struct DummyItem;

/// An item that the player can pick up, carry, apply and throw.
///
/// While it is carried it is parked, switched off, under the player's camera, and the hand shows a look-alike. It has
/// a rigid body only for the moments in which it flies or settles.
class ItemCollection : public InteractableItem {
 public:
  static void Describe(Type<ItemCollection>& type);

  /// The pick-up.
  void OnInteraction() override;
  void AddToInventory();
  void SetChildToPlayer();
  bool IsCarried() const { return isCarried_; }
  /// Shows its look-alike.
  virtual void Select();
  virtual void Hide();
  DummyItem* GetDummyPlacedItem() const;

  /// Puts it back into the world. `isOnlyExcluding`: the player did not throw it, so it makes no noise and keeps.
  virtual void DropItem(bool isOnlyExcluding);
  virtual void AddDropForce(Vec3 direction, float force);
  virtual void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation);
  void RestoreStartRotation();
  /// Spends one use; true when there is another.
  virtual bool ReduceUsability();
  virtual void OnApply(ItemPlacer& placer);
  virtual void OnRemovedFromPlacer(ItemPlacer& placer);

  /// Gives it a free body, or takes its body away.
  void Toggle_RB(bool b);
  /// After `wait` seconds true brings it to rest and false sets it free, unless it was picked up meanwhile.
  Routine Toggle_Kinmatic(bool b, float wait);
  /// It flies fast enough to hurt.
  bool IsItemInThrowState() const;

  void TakeItemValuesFrom(ItemCollection* item) override;

  void OnCheck() const override;
  void OnDisabled() override;

  ItemHoldingType itemHoldingProperty = ItemHoldingType::SINGLE_HAND;
  ForceMode _addingForceMode = ForceMode::VelocityChange;
  /// It goes into a slot of the tray, not only into the hand.
  bool isInventoryItem = false;
  bool isReusable = true;
  int reusabilityCount = 10;
  /// A throw spoils it.
  bool isPerishable = false;
  Ref<SceneObject> perishedMesh;
  /// Applying it leaves it on the placer.
  bool isPlaceableItem = false;
  /// Taken off a placer, it no longer counts as applied there.
  bool isRemovableApplier = false;
  /// Too heavy to throw: it only falls.
  bool isLargeObject = false;
  bool isDroppable = true;
  bool isCoveringItem = true;
  bool isPlacerVisibilityBlocker = false;
  bool followRotationOnPlacement = true;
  /// Drawn from the stock, to which it returns at the level's end.
  bool isPersistentItem = false;
  Vec3 startEulerAngle{0};
  Vec3 offsetVectorForPlacement{0, 0.08f, 0};
  /// It is a placer too.
  bool IsHybridCollectible = false;
  Ref<ItemPlacer> itemPlacer;

 protected:
  void InitInteractable() override { InitCollectable(); }
  void InitCollectable();
  void AdoptPlaceholderValues(Collider& other) override;
  /// False for one that never gets into the player's hands.
  virtual bool NeedsLookAlike() const { return true; }
  /// Whether one that takes no slot goes into the hand.
  virtual bool IsHeldInHand() const { return true; }
  /// The player has taken it, from the house or from the stock.
  virtual void OnTaken();

 private:
  Routine CollectObject();
  void InvokePerishableMesh();
  void ComeToRest();

  Ref<RigidBody> rb;
  bool isCarried_ = false;
  int timesTaken_ = 0;
};

}  // namespace fm

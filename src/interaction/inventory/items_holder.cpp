/*
 * Applies, places, discards and throws the item in hand, and switches the look-alikes that stand
 * for it in the player's rig. OnCreated gathers those look-alikes into handItems, one entry per
 * item name, and the lookups by name depend on it. Placing, discarding and throwing each end in
 * LetGoOf, which hides the look-alike and clears the inventory's currentItem. A throw runs either
 * at once or after the arm's swing, so the hand may have changed in between.
 */
#include "interaction/inventory/items_holder.h"

#include "characters/player/player_controller.h"
#include "characters/player/player_model_controller.h"
#include "core/level/level_data.h"
#include "core/utility/object_lists.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_bounds.h"
#include "interaction/items/item_collection.h"
#include "interaction/placers/item_placer.h"
#include "interaction/surroundings.h"
#include "interaction/view/interaction_with_view.h"
#include "platform/platform.h"

namespace fm {

namespace {

constexpr float kPlacingTime = 0.6f;  // seconds
constexpr float kSwingTime = 0.2f;    // seconds from the tap until the hand lets go
constexpr float kAimDistance = 10;    // metres

}  // namespace

REGISTER_COMPONENT(ItemsHolder);

void ItemsHolder::Describe(Type<ItemsHolder>& type) {
  type.Field("throwForce", &ItemsHolder::throwForce).AtLeast(0);
  type.Field("frontPoint", &ItemsHolder::frontPoint).Required();
  type.Action("ThrowCurrentItem", &ItemsHolder::ThrowCurrentItem);
}

void ItemsHolder::OnCreated() {
  playerController = Object().Get<PlayerController>();
  for (LookAlike* part : Object().GetAllInChildren<LookAlike>(Search::All)) {
    DummyItem* lookAlike = GetItemByItemName(part->itemName);
    // Parts that share an itemName join one entry: three parts, two of them with the same name,
    // make two entries. The pointer is used up before the next emplace_back can move the vector's
    // storage.
    if (!lookAlike) lookAlike = &handItems.emplace_back();
    lookAlike->itemName = part->itemName;
    lookAlike->itemObjects.emplace_back(&part->Object());
  }
}

void ItemsHolder::ApplyItem() {
  const InteractionWithView& view = *playerController->_interactionWithView;
  ItemCollection* item = Surroundings::Inventory().currentItem;
  ItemPlacer* placer = view.itemPlacer;
  // The view's verdict is up to a check old, and the hand may hold something else by now.
  if (!placer || !placer->CheckDependency(item)) return;

  PlacementPoint* point = placer->GetPlacementPoint(view.observingPoint);
  // Without a placement point the item goes to the observed point itself, with zero angles.
  const Vec3 position = point ? point->point->Position() : view.observingPoint;
  const bool followRotation = point && point->FollowRotation;
  const Vec3 angles = followRotation ? point->point->LocalEuler() : Vec3(0);
  const bool isStillUsable = item->ReduceUsability();

  placer->ApplyItem(*item, point, true);
  item->PlaySound(SoundType::APPLY_SOUND);
  placer->PlaySound(SoundType::ON_APPLY_SOUND);

  // A placeable item is placed even when this was its last use; another kind is discarded then and
  // otherwise stays in hand.
  if (item->isPlaceableItem) {
    PlaceCurrentItem(*item, position, angles, followRotation);
  } else if (!isStillUsable) {
    DestroyItem(*item);
  }
}

void ItemsHolder::PlaceCurrentItem(ItemCollection& item, Vec3 placementPosition, Vec3 eulerAngles,
                                   bool FollowRotation) {
  item.DropItem(true);
  // The start rotation comes back first, so that ApplyObjectOnPoint has the last word on how the
  // item lies.
  item.RestoreStartRotation();
  item.ApplyObjectOnPoint(placementPosition, kPlacingTime, eulerAngles, FollowRotation);
  LetGoOf(item);
}

void ItemsHolder::DestroyItem(ItemCollection& item) {
  Log::Write("Waste: " + NameOf(item.itemName));
  item.DropItem(true);
  item.Object().SetActive(false);
  LetGoOf(item);
}

void ItemsHolder::ThrowCurrentItem() { DropCurrentItem(false, kSwingTime); }

void ItemsHolder::DropCurrentItem(bool isOnlyExcluding, float wait) {
  ItemCollection* item = Surroundings::Inventory().currentItem;
  if (!item) return;
  // InventoryManager relies on this path finishing before the call returns: it fills the slot or
  // the hand straight afterwards.
  if (wait <= 0) return ThrowItem(*item, isOnlyExcluding);
  if (item->itemHoldingProperty == ItemHoldingType::DOUBLE_HAND) {
    playerController->playerModelController->Throw_DoubleHanded();
  } else {
    playerController->playerModelController->Throw_SingleHanded();
  }
  Start(ThrowWithDelay(wait, item, isOnlyExcluding));
}

// The item is fixed at the tap, so one selected during the 0.2 seconds of the swing is not thrown
// in its place.
Routine ItemsHolder::ThrowWithDelay(float wait, Ref<ItemCollection> item, bool isOnlyExcluding) {
  co_await Seconds(wait);
  // During the swing it may have been applied, pushed out or thrown by an earlier tap.
  if (item && item->IsCarried()) ThrowItem(*item, isOnlyExcluding);
}

void ItemsHolder::ThrowItem(ItemCollection& item, bool isOnlyExcluding) {
  AdjustItemAngle(item);
  item.Toggle_RB(true);
  item.DropItem(isOnlyExcluding);
  item.AddDropForce(ThrowDirection(), throwForce);
  LetGoOf(item);
}

void ItemsHolder::AdjustItemAngle(ItemCollection& item) const {
  item.Object().SetLocalRotation(frontPoint->LocalRotation());
  MoveClearOfWalls(item.Object(), Surroundings::PlayerCamera().Position(), frontPoint->Position());
}

// The vector runs from this object to a point 10 metres along the camera's view and is not
// normalised: with the object at (0, 1, 0) and that point at (0, 1, 10) it is (0, 0, 10).
Vec3 ItemsHolder::ThrowDirection() const {
  return playerController->_interactionWithView->GetViewFromCamera().At(kAimDistance) - Object().Position();
}

void ItemsHolder::LetGoOf(const ItemCollection& item) {
  InventoryManager& inventory = Surroundings::Inventory();
  // An item that was selected during the swing stays in hand; this one's look-alike went with that selection.
  if (inventory.currentItem.Get() != &item) return;
  if (DummyItem* lookAlike = GetItem(item)) lookAlike->Toggle_Object(false);
  playerController->playerModelController->DoubleHandHolding(false);
  inventory.NullifyCurrentItem();
}

DummyItem* ItemsHolder::GetItem(const InteractableItem& item) { return GetItemByItemName(item.itemName); }

// The pointer leads into handItems, so it holds until that vector grows.
DummyItem* ItemsHolder::GetItemByItemName(ItemName itemName) {
  const auto entry = std::ranges::find(handItems, itemName, &DummyItem::itemName);
  return entry == handItems.end() ? nullptr : &*entry;
}

void ItemsHolder::ShowItem(ItemName itemName) {
  // IsObjectEquipped stays as it was, so HasItemInHand does not report an item that is merely
  // shown.
  if (const DummyItem* lookAlike = GetItemByItemName(itemName)) SetAllActive(lookAlike->itemObjects, true);
}

bool ItemsHolder::HasItemInHand(ItemName item) {
  const DummyItem* lookAlike = GetItemByItemName(item);
  return lookAlike && lookAlike->IsObjectEquipped;
}

void ItemsHolder::CheckForWearables(ItemName itemName) {
  DummyItem* lookAlike = GetItemByItemName(itemName);
  if (!lookAlike) return;
  if (LevelData* level = Surroundings::Level()) level->UpdateContextByItem(itemName);
  // This sets the flag that HasItemInHand reads and leaves currentItem untouched, so a worn item
  // and a carried one can count at the same time.
  lookAlike->Toggle_Object(true);
}

}  // namespace fm

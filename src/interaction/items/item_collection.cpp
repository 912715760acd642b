/*
 * Carries an item through its cycle: taken from the world, parked under the camera, then thrown or
 * placed and brought to rest. A tap marks it as taken and starts a one-second flight, after which
 * it enters the inventory or the hand and is switched off. Dropping or placing starts timed steps
 * that settle its body. Those steps compare a pick-up count, so one started before a new pick-up
 * does nothing after it. DropItem gives no body by itself; AddDropForce does.
 */
#include "interaction/items/item_collection.h"

#include "characters/distraction/enemy_observeable_item.h"
#include "characters/player/player_controller.h"
#include "core/level/level_data.h"
#include "core/sound/sound_manager.h"
#include "core/state/logger.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/items/item_bounds.h"
#include "interaction/placers/notification_based_item_placer.h"
#include "interaction/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/timing/tweens.h"

namespace fm {

namespace {

constexpr float kLift = 0.5f;        // metres that it rises before it flies to the player
constexpr float kFlightLeg = 0.5f;   // seconds for the rise, and again for the flight
constexpr float kFreeTime = 2;       // seconds for which a dropped or placed item keeps its body
constexpr float kSettleTime = 0.3f;  // seconds before the end of a placing move at which it is let go
constexpr float kThrowNoiseDelay = 0.3f;
constexpr float kSpoilTime = 1;
constexpr float kSpoiledLifetime = 3;
constexpr float kHurtingSpeed = 3;       // metres a second
constexpr float kThrowStep = 1.0f / 60;  // seconds for which the throw's force acts

}  // namespace

REGISTER_COMPONENT(ItemCollection);

void ItemCollection::Describe(Type<ItemCollection>& type) {
  using Self = ItemCollection;
  type.Base<InteractableItem>();
  type.Field("itemHoldingProperty", &Self::itemHoldingProperty);
  type.Field("_addingForceMode", &Self::_addingForceMode);
  type.Field("isInventoryItem", &Self::isInventoryItem);
  type.Field("isReusable", &Self::isReusable);
  type.Field("reusabilityCount", &Self::reusabilityCount).AtLeast(1);
  type.Field("isPerishable", &Self::isPerishable);
  type.Field("perishedMesh", &Self::perishedMesh);
  type.Field("isPlaceableItem", &Self::isPlaceableItem);
  type.Field("isRemovableApplier", &Self::isRemovableApplier);
  type.Field("isLargeObject", &Self::isLargeObject);
  type.Field("isDroppable", &Self::isDroppable);
  type.Field("isCoveringItem", &Self::isCoveringItem);
  type.Field("isPlacerVisibilityBlocker", &Self::isPlacerVisibilityBlocker);
  type.Field("followRotationOnPlacement", &Self::followRotationOnPlacement);
  type.Field("isPersistentItem", &Self::isPersistentItem);
  type.Field("offsetVectorForPlacement", &Self::offsetVectorForPlacement);
}

void ItemCollection::OnCheck() const {
  InteractableItem::OnCheck();
  // A placeholder is exempt because it only lends its values. A scene without hands is not
  // checked, since there is nothing to compare with.
  if (isLevelObject || !NeedsLookAlike()) return;
  const ItemsHolder* hands = Scenes().Find<ItemsHolder>(Search::All);
  if (!hands) return;
  const std::vector<LookAlike*> lookAlikes = hands->Object().GetAllInChildren<LookAlike>(Search::All);
  Require(std::ranges::count(lookAlikes, itemName, &LookAlike::itemName) > 0,
          fmt::format("the player's hands have no look-alike for {}", NameOf(itemName)));
}

void ItemCollection::InitCollectable() {
  InteractableItem::InitInteractable();
  startEulerAngle = Object().Euler();
  rb = Object().Get<RigidBody>();
  itemPlacer = Object().Get<ItemPlacer>();
  IsHybridCollectible = static_cast<bool>(itemPlacer);
}

void ItemCollection::OnDisabled() {
  // Switched off while under view, it would otherwise leave its interaction bound to the button.
  if (isDetected) OnDetected(false);
}

void ItemCollection::OnInteraction() {
  // The flight lasts a second with the item still in the world; a second tap must not start
  // another.
  if (isCarried_) return;
  // Has to run before CollectObject starts: it stops the object's tweens, which would include the
  // rise.
  OnTaken();
  InteractableItem::OnInteraction();
  if (auto* marker = Object().GetInChildren<EnemyObserveableItem>()) marker->Object().SetActive(false);
  Start(CollectObject());
}

void ItemCollection::OnTaken() {
  // Nothing that it set going while it lay about may reach it in the player's pocket.
  ++timesTaken_;
  CancelCalls();
  StopSound();
  Tweens().Stop(Object());
  Toggle_RB(false);
  MarkAsReal();
  isCarried_ = true;
}

Routine ItemCollection::CollectObject() {
  if (itemPlacer) itemPlacer->RemoveAllPlacedItems();
  if (parentPlacer) parentPlacer->RemoveFromPlacer(*this, true);
  const Vec3 start = Object().Position();
  // Halfway between the item and the camera, fixed before the rise: from height 0 to a camera at
  // 1.6 it ends at 0.8.
  const Vec3 target = (start + Surroundings::PlayerCamera().Position()) * 0.5f;
  Tweens().MoveTo(Object(), start + kUp * kLift, {.time = kFlightLeg});
  co_await Seconds(kFlightLeg);
  Tweens().MoveTo(Object(), target, {.time = kFlightLeg});
  co_await Seconds(kFlightLeg);

  // One that takes no slot and is not held in the hand, such as a worn item, skips both branches
  // but is still parked below.
  if (isInventoryItem) {
    AddToInventory();
  } else if (IsHeldInHand()) {
    Surroundings::Inventory().SelectItem(*this);
  }
  SetChildToPlayer();
  SoundManager::Play(SoundEfect::CARD_COLLECTION);
}

void ItemCollection::AddToInventory() { Surroundings::Inventory().AddToInventory(*this); }

void ItemCollection::SetChildToPlayer() {
  if (!isCarried_) OnTaken();
  Tweens().Stop(Object());
  Object().SetParent(&Surroundings::PlayerCamera());
  Object().SetLocalPosition(Object().Forward() * 0.2f);
  Object().SetActive(false);
}

DummyItem* ItemCollection::GetDummyPlacedItem() const { return Surroundings::Hands().GetItem(*this); }

void ItemCollection::Select() {
  if (DummyItem* lookAlike = GetDummyPlacedItem()) lookAlike->Toggle_Object(true);
}

void ItemCollection::Hide() {
  Object().SetActive(false);
  if (DummyItem* lookAlike = GetDummyPlacedItem()) lookAlike->Toggle_Object(false);
}

void ItemCollection::DropItem(bool isOnlyExcluding) {
  Surroundings::Inventory().RemoveItem(*this);
  SoundManager::Play(SoundEfect::DROPSOUND);
  isCarried_ = false;
  Object().SetParent(nullptr);
  Object().SetActive(true);
  if (objectCollider) objectCollider->SetEnabled(true);
  // Settles an item that AddDropForce has given a body; without one ComeToRest leaves it where it
  // is.
  Start(Toggle_Kinmatic(true, kFreeTime));
  if (isOnlyExcluding) return;

  Start(PlaySound(SoundType::THROW_NOISE, kThrowNoiseDelay));
  if (LevelData* level = Surroundings::Level()) level->ContextByItemDrop(itemName);
  if (isPerishable) {
    // It cannot be picked up while it spoils: the mesh changes after 1 second and the object is
    // destroyed after 3, so the spoiled look lasts about 2.
    isInteractable = false;
    Schedule(&ItemCollection::InvokePerishableMesh, kSpoilTime);
    Object().Destroy(kSpoiledLifetime);
  }
}

void ItemCollection::InvokePerishableMesh() {
  if (!perishedMesh) return;
  for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>()) {
    // The perished mesh may sit below this object, so its own renderers are spared.
    if (!renderer->Object().IsInside(*perishedMesh)) renderer->SetEnabled(false);
  }
  perishedMesh->SetActive(true);
}

void ItemCollection::AddDropForce(Vec3 direction, float force) {
  Tweens().Stop(Object());
  Toggle_RB(true);
  if (isLargeObject) return;
  Logger::Log("Add Drop Force");
  // In the default mode the mass plays no part: a force of 600 adds 600 / 60 = 10 metres a second,
  // and above 180 an item at rest passes kHurtingSpeed.
  rb->AddForce(Normalized(direction) * force * kThrowStep, _addingForceMode);
}

void ItemCollection::ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) {
  Tweens().MoveTo(Object(), point + offsetVectorForPlacement, {.time = time});
  // Both waits count from this call. With a time of 1 the item is let go at 0.7 seconds, shortly
  // before the move ends, and brought to rest at 2.
  Start(Toggle_Kinmatic(false, time - kSettleTime));
  Start(Toggle_Kinmatic(true, kFreeTime));
  if (FollowRotation) {
    Logger::Log("Setting Rotation");
    Object().SetEuler(eulerAngles);
  }
}

void ItemCollection::RestoreStartRotation() {
  if (followRotationOnPlacement) Object().SetEuler(startEulerAngle);
}

bool ItemCollection::ReduceUsability() {
  // A count of 10 gives true nine times and then false, a count of 1 false at once. An item that
  // is not reusable leaves the count untouched.
  if (isReusable && --reusabilityCount > 0) return true;
  isInteractable = false;
  return false;
}

void ItemCollection::OnApply(ItemPlacer& placer) {
  Logger::Log("Applied On: " + placer.Object().Name());
  // OnInteraction switched the marker off, so the search has to include objects that are off.
  if (auto* marker = Object().GetInChildren<EnemyObserveableItem>(Search::All)) marker->Object().SetActive(true);
  if (auto* own = Object().Get<NotificationBasedItemPlacer>()) own->CheckForPlacer(placer, true);
}

void ItemCollection::OnRemovedFromPlacer(ItemPlacer& placer) {
  if (auto* own = Object().Get<NotificationBasedItemPlacer>()) own->CheckForPlacer(placer, false);
}

void ItemCollection::Toggle_RB(bool b) {
  if (!rb) rb = Object().Get<RigidBody>();
  if (b) {
    if (!rb) rb = &Object().Add<RigidBody>();
    rb->isKinematic = false;
  } else if (rb) {
    rb->RemoveNow();
  }
}

Routine ItemCollection::Toggle_Kinmatic(bool b, float wait) {
  // Remembers the pick-up count before the wait. If the item is taken at 0.5 seconds and dropped
  // again, the 2-second call from the first drop finds another count and leaves the new flight
  // alone.
  const int timesTaken = timesTaken_;
  co_await Seconds(wait);
  if (timesTaken != timesTaken_) co_return;
  if (b) {
    ComeToRest();
  } else {
    Toggle_RB(true);
  }
}

void ItemCollection::ComeToRest() {
  // Without a body it did not fall, or is already at rest, so its position is kept.
  if (!rb) return;
  Toggle_RB(false);
  // A high throw, or one down the stairs, may outlast the body.
  if (LowerOntoGround(Object()) && (parentPlacer || CanBeFetched(Object()))) return;
  // The level may need it, so it is never lost on a roof or beyond the fence.
  Object().SetPosition(Surroundings::Player().Object().Position() + kUp * kLift);
  LowerOntoGround(Object());
}

bool ItemCollection::IsItemInThrowState() const {
  return rb && !rb->isKinematic && Length(rb->velocity) > kHurtingSpeed;
}

void ItemCollection::AdoptPlaceholderValues(Collider& other) {
  auto* placeholder = PlaceholderOn<ItemCollection>(other);
  if (!placeholder || placeholder->itemName != itemName) return;
  TakeItemValuesFrom(placeholder);
  ItemPlacer* ownPlacer = Object().Get<ItemPlacer>();
  if (auto* otherPlacer = other.Object().Get<ItemPlacer>()) {
    itemPlacer = ownPlacer ? ownPlacer : &Object().Add<ItemPlacer>();
    itemPlacer->TakePlacerValuesFrom(otherPlacer);
    IsHybridCollectible = true;
  } else if (ownPlacer) {
    // The level's version is no placer, so the house object must stop acting as one.
    ownPlacer->isInteractable = false;
  }
  other.Object().SetActive(false);
}

// Copies the use and placement settings of a placeholder after the base values. Holding type,
// force mode and the large, droppable and persistent flags are not among those copied here.
void ItemCollection::TakeItemValuesFrom(ItemCollection* item) {
  InteractableItem::TakeItemValuesFrom(item);
  if (!item) return;
  isInventoryItem = item->isInventoryItem;
  isReusable = item->isReusable;
  reusabilityCount = item->reusabilityCount;
  isPerishable = item->isPerishable;
  perishedMesh = item->perishedMesh;
  isPlaceableItem = item->isPlaceableItem;
  isPlacerVisibilityBlocker = item->isPlacerVisibilityBlocker;
  offsetVectorForPlacement = item->offsetVectorForPlacement;
  isInteractable = item->isInteractable;
}

}  // namespace fm

/*
 * Lets the player use items on a thing in the scene or set them down on it. CheckDependency
 * decides whether an item fits, GetPlacementPoint finds it a free spot, and ApplyItem switches
 * linked objects, records the item in `itemsApplied`, attaches it if it can be placed and then
 * checks the tasks. RemoveFromPlacer undoes the attachment and frees the spot. A placer can also
 * take over the settings of a placeholder in the level.
 */
#include "interaction/placers/item_placer.h"

#include "core/state/logger.h"
#include "interaction/items/copy_utility.h"
#include "interaction/items/item_collection.h"
#include "interaction/timed_switch.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

namespace {

constexpr float kFallTime = 1.5f;  // seconds for which an item that is knocked off keeps its body

// Compares the objects themselves and not their names, so two items of one kind are listed
// separately.
bool Lists(const std::vector<Ref<ItemCollection>>& items, const ItemCollection& item) {
  return std::ranges::count(items, &item, &Ref<ItemCollection>::Get) > 0;
}

}  // namespace

REGISTER_COMPONENT(ItemPlacer);

void PlacementPoint::Describe(Type<PlacementPoint>& type) {
  type.Field("point", &PlacementPoint::point).Required();
  type.Field("FollowRotation", &PlacementPoint::FollowRotation);
}

void ItemBasedObjectsHandling::Describe(Type<ItemBasedObjectsHandling>& type) {
  type.Field("dependencyItem", &ItemBasedObjectsHandling::dependencyItem).Required();
  type.Field("objectsToManipulate", &ItemBasedObjectsHandling::objectsToManipulate);
  type.Field("manipulationTime", &ItemBasedObjectsHandling::manipulationTime).AtLeast(0);
}

void ItemPlacer::Describe(Type<ItemPlacer>& type) {
  using Self = ItemPlacer;
  type.Base<InteractableItem>();
  type.Field("dependencyItems", &Self::dependencyItems);
  type.Field("placementPoints", &Self::placementPoints);
  type.Field("playerTasks", &Self::playerTasks);
  type.Field("meshObjects", &Self::meshObjects);
  type.Field("enable_itemBasedObjectsHandling_OnPlacement", &Self::enable_itemBasedObjectsHandling_OnPlacement);
  type.Field("disble_itemBasedObjectsHandling_OnPlacement", &Self::disble_itemBasedObjectsHandling_OnPlacement);
  type.Field("enable_itemBasedObjectsHandling_OnRemoval", &Self::enable_itemBasedObjectsHandling_OnRemoval);
  type.Field("disble_itemBasedObjectsHandling_OnRemoval", &Self::disble_itemBasedObjectsHandling_OnRemoval);
}

void ItemPlacer::OnCheck() const {
  InteractableItem::OnCheck();
  for (const auto* list : {&enable_itemBasedObjectsHandling_OnPlacement, &disble_itemBasedObjectsHandling_OnPlacement,
                           &enable_itemBasedObjectsHandling_OnRemoval, &disble_itemBasedObjectsHandling_OnRemoval}) {
    for (const ItemBasedObjectsHandling& entry : *list) {
      // Objects and delays are paired by position, so the two lists of an entry have to match.
      RequireDelays(entry.objectsToManipulate, entry.manipulationTime, "manipulationTime");
    }
  }
}

void ItemPlacer::InitPlacer() {
  InteractableItem::InitInteractable();
  // Stays null when the placer is not an item itself, so its users test it first.
  itemBehaviour = Object().Get<ItemCollection>();
}

void ItemPlacer::OnDetected(bool b) {
  // Acts on a change alone: a second true in a row returns here and does not give the info again.
  if (std::exchange(isDetected, b) == b) return;
  if (b) {
    GiveItemInfo();
  } else {
    HideItemInfo();
  }
}

bool ItemPlacer::HasDependencies() const {
  // A single `NONE` among the names lifts the restriction, just as an empty list does.
  return !dependencyItems.empty() && std::ranges::count(dependencyItems, ItemName::NONE) == 0;
}

bool ItemPlacer::CheckDependency(const ItemCollection* item) const {
  // A null item is refused even where there is no restriction.
  return item && (!HasDependencies() || std::ranges::count(dependencyItems, item->itemName) > 0);
}

bool ItemPlacer::HasItem(ItemName name) const {
  return std::ranges::any_of(itemsApplied, [&](const ItemCollection* item) { return item && item->itemName == name; });
}

// Returns the nearest free place, or null when none is free. With places at 2, 1 and 1.5 metres
// and the second one occupied, the third is chosen; of two equally near ones the earlier wins.
PlacementPoint* ItemPlacer::GetPlacementPoint(Vec3 touchPoint) {
  const auto distance = [&](const PlacementPoint& place) { return Distance(place.point->Position(), touchPoint); };
  PlacementPoint* nearest = nullptr;
  for (PlacementPoint& place : placementPoints) {
    if (!place.isOccupied && (!nearest || distance(place) < distance(*nearest))) nearest = &place;
  }
  return nearest;
}

void ItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
  if (UseOnInteraction) OnInteraction();
  LogPlacementObjectsFor(item);
  SwitchObjectsFor(item, enable_itemBasedObjectsHandling_OnPlacement, true);
  SwitchObjectsFor(item, disble_itemBasedObjectsHandling_OnPlacement, false);
  Toggle_Placer_Covered(item.isCoveringItem, item.isPlacerVisibilityBlocker);
  item.OnApply(*this);
  // An item applied again, such as a tool, is not listed twice.
  if (!Lists(itemsApplied, item)) itemsApplied.emplace_back(&item);
  // A tool that is merely used ends up in `itemsApplied` but keeps its parent and takes no place.
  if (item.isPlaceableItem) {
    item.Object().SetParent(&Object());
    item.parentPlacer = this;
    // Without a point the item is still attached to the placer, but no place is marked as
    // occupied.
    if (point) {
      point->occupancyObject = &item;
      point->isOccupied = true;
    }
  }
  // Has to follow the recording above, because a task judges its completion by `itemsApplied`, the
  // new item included.
  CheckTasks(item);
  item.PlaySound(SoundType::ON_APPLY_SOUND);
}

void ItemPlacer::CheckTasks(ItemCollection& item) {
  for (PlayerTask& task : playerTasks) {
    // A completed task is never judged again, so taking items away later does not undo it here.
    if (task.isCompleted || !task.CanApplyToTask(item)) continue;
    task.CheckForCompletion(itemsApplied);
    Logger::Log(fmt::format("{} is completed: {}", NameOf(task.taskName), task.isCompleted ? "True" : "False"));
  }
}

void ItemPlacer::SwitchObjectsFor(const ItemCollection& item, const std::vector<ItemBasedObjectsHandling>& list,
                                  bool active) {
  // The first entry for this kind of item is the one that counts; further entries for the same
  // kind are ignored. An item without an entry switches nothing.
  const auto entry = std::ranges::find(list, item.itemName, &ItemBasedObjectsHandling::dependencyItem);
  if (entry != list.end()) StartObjectManipulation(entry->objectsToManipulate, entry->manipulationTime, active);
}

// Writes to the log and switches nothing; SwitchObjectsFor does the real work.
void ItemPlacer::LogPlacementObjectsFor(const ItemCollection& item) const {
  if (!Constant::canLog) return;
  const std::string about = fmt::format("{} {}", item.Object().Name(), NameOf(item.itemName));
  for (const ItemBasedObjectsHandling& entry : enable_itemBasedObjectsHandling_OnPlacement) {
    Logger::Log("Finding for: " + about);
    if (entry.dependencyItem != item.itemName) continue;
    Logger::Log("Found for: " + about);
    for (size_t i = 0; i < entry.objectsToManipulate.size(); ++i) Logger::Log("Enabling for: " + about);
    return;
  }
}

// Covering and blocking the view are separate. An item that covers without blocking makes the
// placer unusable but leaves its collider and renderers on.
void ItemPlacer::Toggle_Placer_Covered(bool b, bool isVisibilityBlocking) {
  isInteractable = !b;
  if (itemBehaviour) itemBehaviour->isInteractable = !b;
  if (objectCollider) objectCollider->SetEnabled(!isVisibilityBlocking);
  Log::Write("Applying Renderers");
  for (MeshRenderer* renderer : meshObjects) {
    if (!renderer) return Log::Write("Missing Renderers");
    renderer->SetEnabled(!isVisibilityBlocking);
  }
}

void ItemPlacer::RemoveFromPlacer(ItemCollection& item, bool isCollectingFromPlacer) {
  // Passing false twice makes the placer usable again and brings back its collider and renderers
  // as well.
  if (item.isCoveringItem) Toggle_Placer_Covered(false, false);
  // Called while `parentPlacer` and the scene parent are still set, so the item can still see
  // where it was.
  item.OnRemovedFromPlacer(*this);
  SwitchObjectsFor(item, enable_itemBasedObjectsHandling_OnRemoval, true);
  SwitchObjectsFor(item, disble_itemBasedObjectsHandling_OnRemoval, false);
  // The rest undoes what ApplyItem does for placeable items, so a mere tool has nothing more to
  // undo.
  if (!item.isPlaceableItem) return;

  // An item that is not a removable applier stays listed after it has gone, and HasItem goes on
  // finding it.
  if (item.isRemovableApplier) std::erase_if(itemsApplied, [&](const ItemCollection* other) { return other == &item; });
  item.Object().SetParent(nullptr);
  item.parentPlacer = nullptr;
  if (!isCollectingFromPlacer) {
    // On the item itself: a placer that is being picked up is switched off before the fall is over.
    item.Start(item.Toggle_Kinmatic(false, 0));
    // An item that is knocked off can fall for 1.5 seconds and is then fixed where it lies. One
    // that the player collects skips both steps.
    item.Start(item.Toggle_Kinmatic(true, kFallTime));
  }
  for (PlacementPoint& place : placementPoints) {
    // Sets the place idle so that GetPlacementPoint can offer it again.
    if (place.occupancyObject.Get() == &item) place.ChangeStatusToIdle();
  }
}

void ItemPlacer::RemoveAllPlacedItems() {
  // Loops over a copy, because RemoveFromPlacer may erase from `itemsApplied`, which would
  // invalidate the iterators of a loop over the list itself.
  for (ItemCollection* item : std::vector(itemsApplied)) {
    // The list also remembers items that have since been taken away.
    const bool hasLeft = !item || (item->isPlaceableItem && item->parentPlacer.Get() != this);
    if (!hasLeft) RemoveFromPlacer(*item, false);
  }
}

void ItemPlacer::AdoptPlaceholderValues(Collider& other) {
  auto* placeholder = PlaceholderOn<ItemPlacer>(other);
  if (!placeholder) return;
  TakePlacerValuesFrom(placeholder);
  ItemCollection* ownItem = Object().Get<ItemCollection>();
  // The object becomes an item if its placeholder is one. An item it already has keeps its own
  // name and takes the other values; a newly added one gets the name too. If the placeholder is no
  // item, the object's own item can no longer be interacted with.
  if (auto* otherItem = other.Object().Get<ItemCollection>()) {
    itemBehaviour = ownItem ? ownItem : &Object().Add<ItemCollection>();
    if (!ownItem) itemBehaviour->itemName = otherItem->itemName;
    itemBehaviour->TakeItemValuesFrom(otherItem);
  } else if (ownItem) {
    ownItem->isInteractable = false;
  }
  other.Object().SetActive(false);
}

void ItemPlacer::TakePlacerValuesFrom(ItemPlacer* placer) {
  InteractableItem::TakePlacerValuesFrom(placer);
  // The base class is called even for a null placer; the copying below needs a real one.
  if (!placer) return;
  placementPoints = placer->placementPoints;
  dependencyItems = placer->dependencyItems;
  playerTasks = placer->playerTasks;
  enable_itemBasedObjectsHandling_OnRemoval = placer->enable_itemBasedObjectsHandling_OnRemoval;
  disble_itemBasedObjectsHandling_OnRemoval = placer->disble_itemBasedObjectsHandling_OnRemoval;
  const CopyUtility* rules = placer->Object().Get<CopyUtility>();
  // The placement lists come last because a CopyUtility on the placeholder can withhold them.
  // Without one they are copied. What is added below this line is subject to the same rule.
  if (rules && !rules->CopiesPlacementLists()) return;
  enable_itemBasedObjectsHandling_OnPlacement = placer->enable_itemBasedObjectsHandling_OnPlacement;
  disble_itemBasedObjectsHandling_OnPlacement = placer->disble_itemBasedObjectsHandling_OnPlacement;
}

}  // namespace fm

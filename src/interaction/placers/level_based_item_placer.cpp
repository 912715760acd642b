/*
 * Decides what an item put on a placer means for the level. An item goes through the base placer
 * first, then is matched by itemName against desiredItems and restricteditems, and the outcome
 * reaches the level's favourable points and, on a main task, the success and fail points. Both
 * handlers rely on ApplyItem having found a level. Removal runs the same match.
 */
#include "interaction/placers/level_based_item_placer.h"

#include "characters/distraction/redirect_to_me.h"
#include "core/level/level_data.h"
#include "core/state/logger.h"
#include "interaction/items/item_collection.h"
#include "interaction/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(LevelBasedItemPlacer);

void LevelBasedItemPlacer::Describe(Type<LevelBasedItemPlacer>& type) {
  type.Base<ItemPlacer>();
  type.Field("desiredItems", &LevelBasedItemPlacer::desiredItems);
  type.Field("restricteditems", &LevelBasedItemPlacer::restricteditems);
  type.Field("isMainTask", &LevelBasedItemPlacer::isMainTask);
  type.Field("levelSucessPoint", &LevelBasedItemPlacer::levelSucessPoint);
  type.Field("levelFailPoint", &LevelBasedItemPlacer::levelFailPoint);
}

void LevelBasedItemPlacer::OnCheck() const {
  ItemPlacer::OnCheck();
  Require(!isMainTask || restricteditems.empty() || levelFailPoint,
          "a main task with restricteditems needs a levelFailPoint, or a wrong item leaves the level without an end");
}

bool LevelBasedItemPlacer::IsDesiredItem(const ItemCollection& item) const {
  return std::ranges::count(desiredItems, item.itemName) > 0;
}

bool LevelBasedItemPlacer::IsRestrictedItem(const ItemCollection& item) const {
  return std::ranges::count(restricteditems, item.itemName) > 0;
}

// Asks the placer about each restricted name, so a wrong item applied earlier still counts when a
// right one follows. With an empty list the answer is false.
bool LevelBasedItemPlacer::HasRestrictedItem() const {
  return std::ranges::any_of(restricteditems, [this](ItemName name) { return HasItem(name); });
}

void LevelBasedItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool UseOnInteraction) {
  // The base call comes first, so the handlers judge the placer with this item already applied. An
  // item named in both lists counts as desired, because that list is tested first.
  ItemPlacer::ApplyItem(item, point, UseOnInteraction);
  if (!Surroundings::Level()) return;
  if (IsDesiredItem(item)) {
    OnDesiredItem();
  } else if (IsRestrictedItem(item)) {
    OnRestrictedItem();
  }
}

void LevelBasedItemPlacer::OnDesiredItem() {
  Logger::Log("Desired Item mein a gaya");
  // The right item gains nothing while a wrong one lies beside it: neither the points nor the two
  // outcome objects change.
  if (HasRestrictedItem()) return Logger::Log("Placed Desired Items, but unsuccessful");
  Logger::Log("Placed Desired Items");
  LevelData& level = *Surroundings::Level();
  if (isMainTask && levelSucessPoint) {
    // Read before this placement adds its own mark below. It picks which outcome object is lit,
    // and a fail point lit earlier goes dark again if the level is not spoiled.
    const bool spoiled = level.HasNegativeScenario();
    if (!spoiled) levelSucessPoint->Object().SetActive(true);
    if (levelFailPoint) levelFailPoint->Object().SetActive(spoiled);
  }
  level.AddToFavourablePoints(true);
}

void LevelBasedItemPlacer::OnRestrictedItem() {
  if (!isMainTask || !levelFailPoint) return;
  Surroundings::Level()->AddToFavourablePoints(false);
  levelFailPoint->Object().SetActive(true);
  if (levelSucessPoint) levelSucessPoint->Object().SetActive(false);
}

void LevelBasedItemPlacer::RemoveFromPlacer(ItemCollection& item, bool isCollectingFromPlacer) {
  ItemPlacer::RemoveFromPlacer(item, isCollectingFromPlacer);
  const bool desired = IsDesiredItem(item);
  if (!desired && !IsRestrictedItem(item)) return;
  Logger::Log(desired ? "Removed Desired Items" : "Removed Restricted Items");
  LevelData* level = Surroundings::Level();
  // A main task keeps its points when the item is taken away; a side placer gives back the mark
  // that matches the item's kind.
  if (level && !isMainTask) level->RemoveFromFavourablePoints(desired);
}

void LevelBasedItemPlacer::AdoptPlaceholderValues(Collider& other) {
  if (auto* placeholder = PlaceholderOn<LevelBasedItemPlacer>(other)) TakeLevelValuesFrom(*placeholder);
}

void LevelBasedItemPlacer::TakeLevelValuesFrom(LevelBasedItemPlacer& placeholder) {
  // A placeholder for some other item is left untouched and stays active.
  if (placeholder.itemName != itemName) return;
  desiredItems = placeholder.desiredItems;
  restricteditems = placeholder.restricteditems;
  levelSucessPoint = placeholder.levelSucessPoint;
  levelFailPoint = placeholder.levelFailPoint;
  TakePlacerValuesFrom(&placeholder);
  placeholder.Object().SetActive(false);
}

}  // namespace fm

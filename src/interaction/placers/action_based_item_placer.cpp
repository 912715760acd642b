/*
 * Changes the scene once the right items have been applied. CheckDependency admits the items named
 * in `dependencyObjects`; ApplyItem lets the base class take the item, finds the entry it belongs
 * to and, when both halves are present, hands that entry to ChangeStateAfterDependency. The link
 * between the steps is `itemsApplied`, the placer's memory of what has been used on it. A
 * placeholder from the level can supply its own values in place of the ones set here.
 */
#include "interaction/placers/action_based_item_placer.h"

#include "characters/player/player_controller.h"
#include "core/state/logger.h"
#include "core/utility/object_lists.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/items/item_collection.h"
#include "interaction/props/environment_interactable.h"
#include "interaction/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

REGISTER_COMPONENT(ActionBasedItemPlacer);

void ItemDependency::Describe(Type<ItemDependency>& type) {
  type.Field("primaryDependencyItem", &ItemDependency::primaryDependencyItem).Required();
  type.Field("secondaryDependencyItems", &ItemDependency::secondaryDependencyItems);
  type.Field("playerPropDependency", &ItemDependency::playerPropDependency);
  type.Field("changeInPlayerState", &ItemDependency::changeInPlayerState);
  type.Field("changedStateObjects", &ItemDependency::changedStateObjects);
  type.Field("R_changeStateObjects_Hide", &ItemDependency::R_changeStateObjects_Hide);
}

void ActionBasedItemPlacer::Describe(Type<ActionBasedItemPlacer>& type) {
  type.Base<LevelBasedItemPlacer>();
  type.Field("dependencyObjects", &ActionBasedItemPlacer::dependencyObjects);
  type.Field("copyDependencies", &ActionBasedItemPlacer::copyDependencies);
  type.Field("DisableSelfAppearance", &ActionBasedItemPlacer::DisableSelfAppearance);
  type.Field("selfMeshes", &ActionBasedItemPlacer::selfMeshes);
  type.Field("interactableItemsToDisable", &ActionBasedItemPlacer::interactableItemsToDisable);
}

bool ActionBasedItemPlacer::CheckDependency(const ItemCollection* item) const {
  if (!item) return false;
  const auto links = [&](const ItemDependency& dependency) { return dependency.IsItemLinked(item->itemName); };
  // With no entries the placer takes whatever item it is offered, though such an item completes
  // nothing. Which half of a pair comes first does not matter here.
  return !HasDependencies() || std::ranges::any_of(dependencyObjects, links);
}

void ActionBasedItemPlacer::ApplyItem(ItemCollection& item, PlacementPoint* point, bool /*UseOnInteraction*/) {
  // The base class must have the item first, since the test for a complete pair searches
  // `itemsApplied`. It gets false, so the caller's wish for an interaction is not passed on.
  LevelBasedItemPlacer::ApplyItem(item, point, false);
  const ItemDependency* dependency = CurrentDependency(item.itemName);
  if (!dependency) return;
  Log::Write(fmt::format("current Depe: {} : {}", NameOf(dependency->primaryDependencyItem),
                         NameOf(dependency->secondaryDependencyItems)));
  if (isCompleteDependencyMet(*dependency)) ChangeStateAfterDependency(*dependency);
}

const ItemDependency* ActionBasedItemPlacer::CurrentDependency(ItemName item) const {
  for (const ItemDependency& dependency : dependencyObjects) {
    if (item == dependency.primaryDependencyItem) {
      Log::Write(fmt::format("Current Item:{} is PrimaryItem", NameOf(item)));
      return &dependency;
    }
    // A secondary item counts once its primary is there. If it comes first, nothing is found and
    // it merely waits in `itemsApplied`; the primary, applied later, finds the entry and completes
    // it. If the primary comes first, the entry is found but incomplete until the secondary
    // follows.
    if (item == dependency.secondaryDependencyItems && HasItem(dependency.primaryDependencyItem)) {
      Log::Write(fmt::format("Current Item:{} is Secondary", NameOf(item)));
      return &dependency;
    }
  }
  return nullptr;
}

bool ActionBasedItemPlacer::isCompleteDependencyMet(const ItemDependency& dependency) const {
  const ItemName secondary = dependency.secondaryDependencyItems;
  // An entry whose secondary is `NONE` is complete with its primary alone, which is how a single
  // tool works.
  return HasItem(dependency.primaryDependencyItem) && (secondary == ItemName::NONE || HasItem(secondary));
}

void ActionBasedItemPlacer::ChangeStateAfterDependency(const ItemDependency& dependency) {
  Logger::Log("Complete Dependency Met");
  const bool isProtected = Surroundings::Hands().HasItemInHand(dependency.playerPropDependency);
  // Protection spares the player the change of state and nothing else; the scene changes below
  // happen either way.
  if (!isProtected && dependency.changeInPlayerState != PlayerState::NONE) {
    Surroundings::Player().ChangePlayerState(dependency.changeInPlayerState);
  }
  if (DisableSelfAppearance) HideSelf();
  SetAllActive(dependency.changedStateObjects, true);
  Logger::Log("Change State ");
  // Hiding comes after showing, so an object in both lists ends up hidden.
  SetAllActive(dependency.R_changeStateObjects_Hide, false);
  UpdateInstructions();

  // An iterative placer stays usable for another round. Otherwise the placer, the item on the same
  // object and the collider go off together, so that none of them still answers the player.
  isInteractable = isIterative;
  if (itemBehaviour) itemBehaviour->isInteractable = isIterative;
  if (objectCollider) objectCollider->SetEnabled(isIterative);
  // These are switched off even when the placer is iterative.
  for (InteractableItem* item : interactableItemsToDisable) {
    if (item) item->isInteractable = false;
  }
  SetAllActive(objectsToDisable, false);
  // Here enabling comes last, so an object in both level lists ends up active.
  SetAllActive(objectsToEnable, true);
}

// The object itself stays active and just its renderers go off, so what else hangs on it, such as
// running timers and child objects, is not stopped.
void ActionBasedItemPlacer::HideSelf() {
  for (MeshRenderer* renderer : selfMeshes) {
    if (renderer) renderer->SetEnabled(false);
  }
  if (auto* prop = Object().Get<EnvironmentInteractable>()) prop->SetEnabled(false);
}

void ActionBasedItemPlacer::AdoptPlaceholderValues(Collider& other) {
  auto* placeholder = PlaceholderOn<ActionBasedItemPlacer>(other);
  if (!placeholder) return;
  // A different name is merely logged; the values are taken all the same.
  if (placeholder->itemName != itemName) {
    Log::Write(fmt::format("Name missmatch: {} : {}", NameOf(itemName), NameOf(placeholder->itemName)));
  }
  DisableSelfAppearance = placeholder->DisableSelfAppearance;
  if (copyDependencies) dependencyItems = placeholder->dependencyItems;
  TakeLevelValuesFrom(*placeholder);
  // The placeholder has handed over its values and would otherwise stand in the same place as this
  // object.
  other.Object().SetActive(false);
}

}  // namespace fm

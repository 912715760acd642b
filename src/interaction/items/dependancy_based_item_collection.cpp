/*
 * Guards a pickup behind another item. A tap goes on to the normal interaction when the required
 * item is in hand or worn; otherwise it puts the player in the configured state, and with NONE it
 * does nothing.
 */
#include "interaction/items/dependancy_based_item_collection.h"

#include "characters/player/player_controller.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(DependancyBasedItemCollection);

void dependancyToCollectItem::Describe(Type<dependancyToCollectItem>& type) {
  type.Field("dependancyToCollect", &dependancyToCollectItem::dependancyToCollect).Required();
  type.Field("changePlayerState", &dependancyToCollectItem::changePlayerState);
}

void DependancyBasedItemCollection::Describe(Type<DependancyBasedItemCollection>& type) {
  type.Base<LevelBasedItemCollection>();
  type.Field("dependencyObject", &DependancyBasedItemCollection::dependencyObject).Required();
}

void DependancyBasedItemCollection::OnInteraction() {
  if (Surroundings::Hands().HasItemInHand(dependencyObject.dependancyToCollect)) {
    // This names ItemCollection directly, so the level-based class in between has no part in it.
    ItemCollection::OnInteraction();
  } else if (dependencyObject.changePlayerState != PlayerState::NONE) {
    Surroundings::Player().ChangePlayerState(dependencyObject.changePlayerState);
  }
}

}  // namespace fm

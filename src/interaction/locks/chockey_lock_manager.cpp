/*
 * Carries out a level's orders to padlock cupboards. An order names a cupboard by its index and a
 * colour, and that one colour picks both the key and the material handed to the padlock.
 */
#include "interaction/locks/chockey_lock_manager.h"

#include "interaction/doors/closet_doors_open.h"
#include "interaction/locks/lock_orders.h"
#include "interaction/locks/padlock.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ChockeyLockManager);

void ChockeyLockManager::Describe(Type<ChockeyLockManager>& type) {
  type.Field("allChockeys", &ChockeyLockManager::allChockeys);
  // The colour serves as the index into both lists, so their entries must stand in the order of
  // `ChokeyKeyColor`, with BLUE at index 2.
  type.Field("chockeyLockDependency", &ChockeyLockManager::chockeyLockDependency).Required().AtLeastItems(3);
  type.Field("chockeyLockMaterials", &ChockeyLockManager::chockeyLockMaterials).Required().AtLeastItems(3);
}

void ChockeyLockManager::LockChockeys(const std::vector<ChockeyLockInfo>& chockeysToLock) {
  for (const ChockeyLockInfo& order : chockeysToLock) {
    const Ref<ClosetDoorsOpen>* cupboard = EntryAt(allChockeys, order.chockeyIndex);
    const ItemName* key = EntryAt(chockeyLockDependency, order.chockeykeyColor);
    const MaterialRef* color = EntryAt(chockeyLockMaterials, order.chockeykeyColor);
    // Tested before anything is changed, so a skipped order cannot leave a cupboard marked as
    // locked with no padlock to open.
    if (!cupboard || !key || !color || !(*cupboard)->LockOnChockey) continue;
    (*cupboard)->ChockeyLocked = true;
    (*cupboard)->LockOnChockey->Lock(*key, *color);
  }
}

}  // namespace fm

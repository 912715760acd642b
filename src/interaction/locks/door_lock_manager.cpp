/*
 * Carries out orders for doors in two separate passes, one that hangs padlocks and one that sets
 * traps. Both find the door by its index in `allDoors`; the colour matters to the padlocks alone.
 */
#include "interaction/locks/door_lock_manager.h"

#include "interaction/doors/door_manual.h"
#include "interaction/locks/lock_orders.h"
#include "interaction/locks/padlock.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(DoorLockManager);

void DoorLockManager::Describe(Type<DoorLockManager>& type) {
  type.Field("trapToPlace", &DoorLockManager::trapToPlace).Required();
  type.Field("allDoors", &DoorLockManager::allDoors);
  // Key and material are looked up with the same colour, so both lists must follow the order of
  // `doorKeyColor`.
  type.Field("doorLockDependency", &DoorLockManager::doorLockDependency).Required().AtLeastItems(3);
  type.Field("doorLockMaterials", &DoorLockManager::doorLockMaterials).Required().AtLeastItems(3);
}

void DoorLockManager::LockDoors(const std::vector<DoorLockInfo>& doorsToLock) {
  for (const DoorLockInfo& order : doorsToLock) {
    const Ref<DoorManual>* door = EntryAt(allDoors, order.doorIndex);
    const ItemName* key = EntryAt(doorLockDependency, order.doorkeyColor);
    const MaterialRef* color = EntryAt(doorLockMaterials, order.doorkeyColor);
    // The door's flag and its padlock change together or not at all, since opening the padlock is
    // what clears `isLocked`.
    if (!door || !key || !color || !(*door)->LockOnDoor) continue;
    (*door)->isLocked = true;
    (*door)->LockOnDoor->Lock(*key, *color);
  }
}

void DoorLockManager::PlaceTrapsNearDoors(const std::vector<DoorLockInfo>& doorsForTrap) {
  for (const DoorLockInfo& order : doorsForTrap) {
    const Ref<DoorManual>* door = EntryAt(allDoors, order.doorIndex);
    // The colour is not looked at, so an order with an unknown one still gets its trap. A door
    // without a placing point gets none.
    if (door && order.isPlaceTrap) PlaceArmedTrap(trapToPlace, (*door)->trapPlacingPoint);
  }
}

}  // namespace fm

/*
 * Carries out orders for windows: one pass boards them up, the other sets traps. Boarding bars the
 * window through its plank manager, spawns the planks where that manager says, and links them back
 * to it so that pulling them off can free the window again.
 */
#include "interaction/locks/window_lock_manager.h"

#include "interaction/doors/interactable_door.h"
#include "interaction/locks/lock_orders.h"
#include "interaction/locks/plank_manager.h"
#include "interaction/locks/window_locked.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(WindowLockManager);

void WindowLockManager::Describe(Type<WindowLockManager>& type) {
  type.Field("allWindows", &WindowLockManager::allWindows);
  type.Field("trapToPlace", &WindowLockManager::trapToPlace).Required();
  type.Field("LockObjectToInstantiate", &WindowLockManager::LockObjectToInstantiate).Required();
}

void WindowLockManager::LockWindows(const std::vector<WindowLockInfo>& windowsToLock) {
  Log::Write("Window Lock Order Not Receive");
  for (const WindowLockInfo& order : windowsToLock) {
    Log::Write("Window Lock Order Receive");
    const Ref<InteractableDoor>* window = EntryAt(allWindows, order.windowIndex);
    PlankManager* planks = window ? (*window)->Object().Get<PlankManager>() : nullptr;
    // Covers both an unknown index and a window that has no plank manager.
    if (!planks) continue;
    planks->SetWindowUsable(false);
    const SceneObject& place = *planks->LockParent;
    SceneObject& lock = Scenes().Spawn(LockObjectToInstantiate, {.pose = place.GetPose()});
    // The planks are spawned with a pose alone and are not made children of `LockParent`, so its
    // scale has to be copied by hand.
    lock.SetLocalScale(place.Scale());
    // Children count from 0, so this is the third plank. The template must therefore have at least
    // three children wherever a lock parent bears this name.
    if (place.Name() == "3") lock.Child(2).SetActive(true);
    // Without this link WindowLocked has no manager to call, and the window would stay barred
    // after the planks are gone.
    for (WindowLocked* plank : lock.GetAllInChildren<WindowLocked>()) plank->plankManager = planks;
  }
}

void WindowLockManager::PlaceTrapsNearWindows(const std::vector<WindowLockInfo>& windowsForTrap) {
  for (const WindowLockInfo& order : windowsForTrap) {
    const Ref<InteractableDoor>* window = EntryAt(allWindows, order.windowIndex);
    if (window && order.isPlaceTrap) PlaceArmedTrap(trapToPlace, (*window)->trapPlacingPoint);
  }
}

}  // namespace fm

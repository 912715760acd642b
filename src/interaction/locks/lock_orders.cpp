/*
 * Spawns a trap at the pose of a point and arms it at once, without the grace time of a dropped
 * one.
 */
#include "interaction/locks/lock_orders.h"

#include "interaction/items/trap_placement.h"
#include "platform/platform.h"

namespace fm {

void PlaceArmedTrap(const Template& trap, const SceneObject* point) {
  if (!point) return;
  if (auto* placed = Scenes().Spawn(trap, {.pose = point->GetPose()}).Get<TrapPlacement>()) placed->CanDamage = true;
}

}  // namespace fm

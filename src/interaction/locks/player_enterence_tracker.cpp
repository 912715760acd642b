/*
 * Remembers where the player came in, so that the level spawner holds a lock order for that door
 * or window. When the player touches the trigger, the entrance is added to the spawner's list
 * unless it is there already, and the trigger then turns itself off. A check of the scene makes
 * sure beforehand that the index exists in the lock manager above it.
 */
#include "interaction/locks/player_enterence_tracker.h"

#include "core/game_manager.h"
#include "core/level/level_spawner.h"
#include "core/state/constant.h"
#include "interaction/locks/door_lock_manager.h"
#include "interaction/locks/window_lock_manager.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlayerEnterenceTracker);

void PlayerEnterenceTracker::Describe(Type<PlayerEnterenceTracker>& type) {
  type.Field("enterenceType", &PlayerEnterenceTracker::enterenceType);
  type.Field("enterenceId", &PlayerEnterenceTracker::enterenceId).Required().AtLeast(0);
}

void PlayerEnterenceTracker::OnCheck() const {
  // A negative index becomes a huge number in this cast and so fails the size tests below. A
  // tracker with no lock manager among its parents passes.
  const auto id = static_cast<size_t>(enterenceId);
  if (enterenceType == EnterenceType::door) {
    const auto* doors = Object().GetInParent<DoorLockManager>();
    Require(!doors || id < doors->allDoors.size(), fmt::format("allDoors has no door {}", id));
  } else {
    const auto* windows = Object().GetInParent<WindowLockManager>();
    Require(!windows || id < windows->allWindows.size(), fmt::format("allWindows has no window {}", id));
  }
}

void PlayerEnterenceTracker::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER) || !GameManager::Instance) return;
  LevelSpawner* spawner = GameManager::Instance->levelSpawner;
  if (!spawner) return;
  if (enterenceType == EnterenceType::door) {
    auto& doors = spawner->doorsUsedForPlayerEnterance;
    if (std::ranges::count(doors, enterenceId, &DoorLockInfo::doorIndex) == 0) {
      // A door order needs a padlock colour, so one is drawn here. An entrance that is already
      // listed keeps the colour it has.
      doors.push_back({enterenceId, Random().Pick(EnumValues<doorKeyColor>()), true});
    }
  } else {
    auto& windows = spawner->windowsUsedForPlayerEnterance;
    if (std::ranges::count(windows, enterenceId, &WindowLockInfo::windowIndex) == 0) {
      windows.push_back({enterenceId, true});
    }
  }
  // Reached for an entrance already listed too, but not when the game manager or spawner is
  // missing; then the trigger stays on for the next visit.
  SetCollidersEnabled(Object(), false);
}

}  // namespace fm

/*
 * Casts rays from the teacher's eyes while the player is inside her trigger and raises the alert
 * when one reaches him. Entering stores the target and starts a polling loop; the first ray to
 * reach him sets `foundPlayer`, after which the loop runs on without casting. Leaving ends the
 * loop at its next check but keeps `foundPlayer`, which `ResetMe` clears. `canSeePlayer` depends
 * on neither flag, so a chase can ask it about a player outside the trigger.
 */
#include "characters/teacher/line_of_sight.h"

#include "characters/player/player_controller.h"
#include "characters/teacher/alert_component.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/state/central_variables.h"
#include "core/state/logger.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kSightRange = 100;

// With no level loaded this is false, and her sight works as usual.
bool IsInFirstTutorial() {
  const LevelData* level = GameManager::Instance->Level();
  return Constant::CurrLevel == 1 && level && level->IsTutorialLevel;
}

/// The point on him that she must see; none in a match between two people.
const SceneObject* SightPointOf(const SceneObject& player) {
  if (CentralVariables::GAME_TYPE == gType::single) {
    const auto* controller = player.Get<PlayerController>();
    return controller ? controller->playerPointForRaycasrFromEnemy.Get() : nullptr;
  }
  const auto* adapter = CentralVariables::isLocalMultiplayer ? player.Get<ControlsAdapter>() : nullptr;
  return adapter ? adapter->intrudorPointForRaycasrFromEnemy.Get() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(LineOfSight);

void LineOfSight::Describe(Type<LineOfSight>& type) {
  type.Field("interval", &LineOfSight::interval);
  type.Field("layerContainingObjects", &LineOfSight::layerContainingObjects);
  type.Field("alertComponent", &LineOfSight::alertComponent);
  type.Field("botAlertComponent", &LineOfSight::botAlertComponent);
  type.Field("pointForRaycast", &LineOfSight::pointForRaycast).Required();
  type.Field("isPlayerInLineOfSight", &LineOfSight::isPlayerInLineOfSight);
  type.Field("foundPlayer", &LineOfSight::foundPlayer);
  type.Field("target", &LineOfSight::target);
}

void LineOfSight::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER) || isPlayerInLineOfSight || IsInFirstTutorial()) return;
  target = &other.Object();
  isPlayerInLineOfSight = true;
  Logger::Log("Player is in line of sight " + target->Name());
  // He can leave and come back within one `interval`, while the old loop still waits. It would
  // then find the flag true again and run on beside the new one.
  StopRoutine(watch_);
  watch_ = Start(LocateTarget());
}

void LineOfSight::OnTriggerLeft(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  Logger::Log("Exit Collider");
  isPlayerInLineOfSight = false;
  target = nullptr;
}

Routine LineOfSight::LocateTarget() {
  co_await EndOfFrame();
  while (!deactive && isPlayerInLineOfSight) {
    Logger::Log(foundPlayer ? "Player Found False" : "Player Found True");
    if (foundPlayer || !canSeePlayer(target)) {
      Logger::Log("Player is in not in line of sight....");
    } else {
      foundPlayer = true;
      Log::Write("Player is in line of sight and visible..");
      (CentralVariables::isLocalMultiplayer ? botAlertComponent : alertComponent)->Alert(target);
    }
    co_await Seconds(interval);
  }
}

bool LineOfSight::canSeePlayer(const SceneObject* player) const {
  const SceneObject* point = player ? SightPointOf(*player) : nullptr;
  if (!point) {
    Logger::Log(CentralVariables::isLocalMultiplayer ? "Multiplayer Target is null.." : "Target is null..");
    return false;
  }
  // In a bot match what she must see is the intruder's collar, a trigger round his sight point.
  const bool isBotMatch = CentralVariables::GAME_TYPE != gType::single;
  const Vec3 eyes = pointForRaycast->Position();
  // The first thing hit decides: a wall in the mask is hit before him, and its tag fails the test
  // below.
  const auto hit = Physics().Raycast({eyes, Normalized(point->Position() - eyes)}, kSightRange, layerContainingObjects,
                                     isBotMatch ? Triggers::Hit : Triggers::Ignore);
  const bool sees = hit && hit->Object().HasTag(isBotMatch ? Constant::TAG::PlayerTrigger : Constant::TAG::PLAYER);
  Logger::Log(sees ? "Raycast player pe par gae hai" : "Raycast nahi gae hai");
  return sees;
}

Routine LineOfSight::ResetMe(float waitTime) {
  // Ends the watch at its next check. While he stays inside, no new entry is reported until the
  // colliders have been off and on again, so with a `waitTime` of 2 she can notice him anew from
  // second 3.
  isPlayerInLineOfSight = false;
  foundPlayer = false;
  co_await Seconds(waitTime);
  SetCollidersEnabled(Object(), false);
  // If he has come in meanwhile, his leaving would go unreported now.
  isPlayerInLineOfSight = false;
  co_await Seconds(1);
  SetCollidersEnabled(Object(), true);
}

}  // namespace fm

/*
 * Ends the bot's chase in two ways and sounds its alarm. Both ways call EndChase with the same
 * stopping distance and then hand her to the way-point movement, either back on her round or off
 * to the intruder's last position. The alarm rests on a single ray from her eye point to the main
 * camera.
 */
#include "multiplayer/bot/bot_teacher.h"

#include "characters/routine/way_point_movement.h"
#include "core/state/constant.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

constexpr float kStoppingDistance = 0.2f;  // metres
constexpr float kWalkingSpeed = 1.5f;      // metres a second
constexpr float kSightRange = 15;          // metres

}  // namespace

REGISTER_COMPONENT(NeighbourControllerMultiplayer);
REGISTER_COMPONENT(BotAlertComponent);

void NeighbourControllerMultiplayer::Describe(Type<NeighbourControllerMultiplayer>& type) {
  type.Base<NeighbourController>();
}

void NeighbourControllerMultiplayer::OnPlayerEscapeTheRange() {
  NavAgent->speed = 0;
  EndChase(kStoppingDistance);
  wayPointMovement->redowayPointsMovementWithoutWait();
}

bool NeighbourControllerMultiplayer::CheckIfPlayerEscapeTheRange() {
  // No target, an agent that is not running or an intruder still in view leaves the chase as it
  // is, and false tells the caller so.
  if (!target || !NavAgent->IsRunning() || isPlayerVisible()) return false;
  // Copied before the chase ends, so that the way point and the agent get the same fixed spot.
  const Vec3 lastSighting = target->Position();
  EndChase(kStoppingDistance);
  NavAgent->speed = kWalkingSpeed;
  wayPointMovement->setWaypointAtLastSightening(lastSighting);
  NavAgent->SetDestination(lastSighting);
  return true;
}

void BotAlertComponent::Describe(Type<BotAlertComponent>& type) {
  type.Base<AlertComponent>();
  type.Field("rayCastOrigion", &BotAlertComponent::rayCastOrigion).Required();
}

void BotAlertComponent::IsPlayerDetect() {
  const Camera* view = Camera::Main();
  if (!view) return;
  const Vec3 eyes = rayCastOrigion->Position();
  // A wall that the ray meets first fails the tag test below, and beyond 15 metres there is no hit
  // at all.
  const auto hit = Physics().Raycast({eyes, view->Object().Position() - eyes}, kSightRange,
                                     PhysicsWorld::DefaultLayers(), Triggers::Ignore);
  if (!hit || !hit->Object().HasTag(Constant::TAG::PLAYER)) return;
  detectionSound->SetActive(true);
  Schedule(&AlertComponent::PlayChaseSound, 0.7f);
}

}  // namespace fm

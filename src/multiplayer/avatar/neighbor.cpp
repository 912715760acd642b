/*
 * Turns a trigger touch into a catch: the match must allow it, and a ray from the eye point must
 * then meet the intruder before anything else.
 */
#include "multiplayer/avatar/neighbor.h"

#include "core/state/constant.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Neighbor);

void Neighbor::Describe(Type<Neighbor>& type) { type.Field("raycastPoint", &Neighbor::raycastPoint).Required(); }

void Neighbor::OnTriggerEntered(Collider& other) {
  GameManagerMultiplayer& match = *GameManagerMultiplayer::Instance;
  if (!other.HasTag(Constant::TAG::PlayerTrigger) || !match.CanCatch()) return;
  const Vec3 eyes = raycastPoint->Position();
  // Triggers are ignored, or a trigger volume on the way could stop the ray before the tagged
  // body.
  const auto hit = Physics().Raycast({eyes, other.Object().Position() - eyes}, PhysicsWorld::kFar,
                                     PhysicsWorld::DefaultLayers(), Triggers::Ignore);
  if (hit && hit->Object().HasTag(Constant::TAG::PLAYER))
    match.MissionComplete(MP_MODE::Neighbor, Mission_State::Caught);
}

}  // namespace fm

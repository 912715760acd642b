#include "characters/routine/roaming.h"

#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/level/level_data.h"
#include "core/state/central_variables.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kWalkingSpeed = 1.5f;
constexpr float kRunningSpeed = 3;
// What her clips cover, in metres a second.
constexpr float kPaceOfWalk = 1;
constexpr float kPaceOfRun = 4;
constexpr int kWalkChance = 30;  // percent, in a match
// How far below a player in the air, on a jump or a ledge, the floor under him is looked for.
constexpr float kFloorBelow = 3;  // metres

}  // namespace

void Roaming::Start() {
  routine_.ForgetObservedItem();
  routine_.Start(PickTarget(routine_.playerObject->Position(), routine_.maxDistanceFromPLayer));
}

void Roaming::MoveTarget(Vec3 place) {
  SceneObject& target = routine_.wayPointsData.at(0)->Object();
  // It comes as a part of her template, and must not walk along with her.
  if (target.IsInside(routine_.Object())) target.SetParent(nullptr);
  target.SetPosition(place);
}

Routine Roaming::PickTarget(Vec3 center, float range) {
  WayPoint& target = *routine_.wayPointsData.at(0);
  // Places are looked for within a metre of the centre's height, which a jump leaves behind: she would draw for good.
  if (const std::optional<Vec3> floor = Navigation().NearestPoint(center, kFloorBelow)) center.y = floor->y;
  for (;; co_await Seconds(0.1f)) {
    const Vec3 draw = Random().InsideUnitSphere();
    const std::optional<Vec3> place = Navigation().NearestPoint(center + Vec3(draw.x * range, 0.1f, draw.z * range), 1);
    if (!place) continue;
    MoveTarget(*place);
    target.Object().Get<BoxCollider>()->size = {1, 20, 1};
    target.ArmTrigger();
    if (!routine_.navAgent->IsRunning()) co_return;
    ChooseGait();
    routine_.WalkTo(*place);
    if (routine_.navAgent->RemainingDistance() != NavAgent::kNoPath) co_return;
  }
}

void Roaming::ChooseGait() {
  float speed = kWalkingSpeed;
  if (CentralVariables::isLocalMultiplayer) {
    if (Random().Int(0, 100) >= kWalkChance) speed = kRunningSpeed;
  } else if (const LevelData* level = GameManager::Instance->Level()) {
    if (level->EnemySpeed > 0) speed = level->EnemySpeed;
    routine_.neighborController->EnableLineOfSight();
    routine_.wayPointsData.at(0)->StartCue().PoseCamera(*routine_.neighborController);
  }
  routine_.navAgent->speed = speed;
  const bool walks = speed < kRunningSpeed;
  routine_.enemyAnimationController->OnMoveStart(walks ? Enemy_States::Walk : Enemy_States::Run);
  routine_.enemyAnimationController->animator->speed = speed / (walks ? kPaceOfWalk : kPaceOfRun);
}

}  // namespace fm

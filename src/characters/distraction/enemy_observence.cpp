/*
 * Turns a marker entering the teacher's trigger into one of four reactions: dodging it, stepping
 * in it, going to its sound, or looking until it is seen. OnTriggerEntered filters the marker and
 * stores it in itemToObserve, and DecideWhatToDo picks the reaction. Both ways of walking to an
 * item end in StartNavToItem, one after a fixed delay and the other after a clear ray from her
 * eyes. The delayed steps read itemToObserve when they run, so they act on the marker stored by
 * then.
 */
#include "characters/distraction/enemy_observence.h"

#include "characters/distraction/enemy_observeable_item.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/enemy_ai.h"
#include "characters/teacher/line_of_sight.h"
#include "characters/teacher/neighbour_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kSightRange = 30;

bool IsTrap(const EnemyObserveableItem& marker) { return marker.Object().Get<Frightmark_5::Trap>() != nullptr; }

}  // namespace

REGISTER_COMPONENT(EnemyObservence);

void EnemyObservence::Describe(Type<EnemyObservence>& type) {
  type.Field("neighbourController", &EnemyObservence::neighbourController).Required();
  type.Field("pointForRaycast", &EnemyObservence::pointForRaycast).Required();
  type.Field("isUnderfoot", &EnemyObservence::isUnderfoot);
  type.Field("itemToObserve", &EnemyObservence::itemToObserve);
  type.Field("isItemInVisibleRange", &EnemyObservence::isItemInVisibleRange);
  type.Field("isItemVisible", &EnemyObservence::isItemVisible);
}

SceneObject* EnemyObservence::GetObservingItem() const { return itemToObserve ? &itemToObserve->Object() : nullptr; }

void EnemyObservence::ActionOnReachedItemToObserve(ItemName item) {
  neighbourController->enemyAI->SetProbabilityForObservedItems(item);
}

void EnemyObservence::EnableMyCollider() { Object().Get<Collider>()->SetEnabled(true); }
void EnemyObservence::DisableMyCollider() { Object().Get<Collider>()->SetEnabled(false); }

void EnemyObservence::OnTriggerEntered(Collider& other) {
  auto* marker = other.Object().Get<EnemyObserveableItem>();
  // While she is alert, traps still work on her but other markers are passed over.
  if (!marker || (neighbourController->isAlert && !IsTrap(*marker))) return;
  // A trap springs under her feet, not at the edge of what she notices.
  if (IsTrap(*marker) != isUnderfoot) return;
  itemToObserve = marker;
  // A marker of type NONE is remembered, so GetObservingItem returns it, but it sets off no
  // reaction.
  if (marker->itemType == ItemType::NONE) return;
  isItemInVisibleRange = true;
  DecideWhatToDo();
}

void EnemyObservence::OnTriggerLeft(Collider& other) {
  if (other.Object().Get<EnemyObserveableItem>()) isItemInVisibleRange = false;
}

// Her memory is asked first, so even a trap is dodged if she should not encounter it.
void EnemyObservence::DecideWhatToDo() {
  EnemyObserveableItem& marker = *itemToObserve;
  if (!neighbourController->enemyAI->ShouldEncounterWithObservedItem(marker.itemName)) {
    neighbourController->wayPointMovement->ActionsOnDodgeItem(marker);
  } else if (IsTrap(marker)) {
    StepInTrap();
  } else if (auto* sound = marker.Object().Get<EnemyObserveableItemBySound>()) {
    sound->LowerColliderRadius();
    Schedule(&EnemyObservence::StartNavToItem, 0.5f);
  } else {
    Start(CheckItemVisibility());
  }
}

void EnemyObservence::StepInTrap() {
  neighbourController->StopContinuousChase();
  neighbourController->alert->StopLookingForTarget();
  neighbourController->wayPointMovement->ActionsOnEncounterItem(*itemToObserve, this);
  Start(neighbourController->alert->lineOfSight->ResetMe(3));
}

// Looks ten times a second, first after 0.1 s. The conditions are tested after each wait because
// the marker may leave, be switched off or be destroyed during it.
Routine EnemyObservence::CheckItemVisibility() {
  do {
    co_await Seconds(0.1f);
    if (!isItemInVisibleRange || isItemVisible || !itemToObserve || !itemToObserve->Object().IsActive()) co_return;
  } while (!CanSeeItemDirectly());
  isItemVisible = true;
  StartNavToItem();
}

// Needs itemToObserve to be set. The ray stops at the first collider on the two layers, so a wall
// in between is what it hits, and its name does not match.
bool EnemyObservence::CanSeeItemDirectly() const {
  const SceneObject& marker = itemToObserve->Object();
  const Vec3 eyes = pointForRaycast->Position();
  const LayerMask layers = LayerMask::Only(Layer::Named("EnvColliders")).With(Layer::Named("Items"));
  const auto hit = Physics().Raycast({eyes, Normalized(marker.Position() - eyes)}, kSightRange, layers);
  // The item itself does not hide its marker.
  return hit && (hit->Object().Name() == marker.Name() || &hit->Object() == marker.Parent());
}

void EnemyObservence::StartNavToItem() {
  // The marker may have been destroyed during the half second that a sound waits.
  if (!itemToObserve) return;
  nearestNavPointOfItem = itemToObserve->Object().Position();
  neighbourController->wayPointMovement->StartDistractionToObserveableItem(*this);
}

}  // namespace fm

/*
 * Replaces the plain placing move with one that ends in an animation, for items that have an
 * animator below them. The item glides to the point, starts its animation shortly before it
 * arrives, then gets a body, comes to rest and may be switched off.
 */
#include "interaction/items/level_based_item_collection.h"

#include "characters/player/player_controller.h"
#include "interaction/surroundings.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(LevelBasedItemCollection);

void LevelBasedItemCollection::Describe(Type<LevelBasedItemCollection>& type) {
  type.Base<ItemCollection>();
  type.Field("animatorParameter", &LevelBasedItemCollection::animatorParameter);
  type.Field("DisableTime", &LevelBasedItemCollection::DisableTime).AtLeast(0);
  type.Field("DisableAfterApply", &LevelBasedItemCollection::DisableAfterApply);
  type.Field("particleToShow", &LevelBasedItemCollection::particleToShow);
}

void LevelBasedItemCollection::InitInteractable() {
  ItemCollection::InitInteractable();
  anim = Object().GetInChildren<Animator>();
}

void LevelBasedItemCollection::ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) {
  // Without an animator it is placed like an ordinary item. With one, the given angles are ignored
  // and it takes the player's heading.
  if (!anim) return ItemCollection::ApplyObjectOnPoint(point, time, eulerAngles, FollowRotation);
  constexpr float kLead = 0.4f;  // seconds by which the animation begins before the move ends
  Tweens().MoveTo(Object(), point + offsetVectorForPlacement, {.time = time});
  Object().SetEuler({0, Surroundings::Player().Object().Euler().y, 0});
  // With a time of 1 the animation begins at 0.6 seconds, the body comes at 1.9 and goes at 2.6.
  Schedule(&LevelBasedItemCollection::AnimateObject, time - kLead);
}

void LevelBasedItemCollection::AnimateObject() {
  anim->SetTrigger(animatorParameter);
  Start(Toggle_Kinmatic(false, 1.3f));
  Start(Toggle_Kinmatic(true, 2));
  Schedule(&LevelBasedItemCollection::CheckDisabling, DisableTime);
}

void LevelBasedItemCollection::Toggle_Particle(int i) {
  if (particleToShow) particleToShow->SetActive(i == 1);
}

}  // namespace fm

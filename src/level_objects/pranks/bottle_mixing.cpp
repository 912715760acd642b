/*
 * A press starts the pouring and switches `enemyEnabledCollider` on; the left bottle goes later,
 * on a timer. Other code asks `IsMixed` for the outcome.
 */
#include "level_objects/pranks/bottle_mixing.h"

#include "platform/animation/animator.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(BottleMixing);

void BottleMixing::Describe(Type<BottleMixing>& type) {
  type.Base<Interactable>();
  type.Field("anim", &BottleMixing::anim).Required();
  type.Field("leftBottle", &BottleMixing::leftBottle).Required();
  type.Field("enemyEnabledCollider", &BottleMixing::enemyEnabledCollider).Required();
  type.Field("mixed", &BottleMixing::mixed);
}

bool BottleMixing::IsMixed() {
  const BottleMixing* first = Scenes().Find<BottleMixing>();
  return first && first->mixed;
}

void BottleMixing::OnInteraction() {
  anim->SetEnabled(true);
  // Set at the press, so `IsMixed` can answer true three seconds before `leftBottle` goes.
  mixed = true;
  enemyEnabledCollider->SetActive(true);
  Schedule(&BottleMixing::DisableBottle, 3);
}

}  // namespace fm

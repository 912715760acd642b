/*
 * Passes its finalPosition to each star before waking it, so whoever shows this object has to set
 * that position first.
 */
#include "front_end/menu/stars_effect.h"

#include "front_end/widgets/coins_animation.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(StarsEffect);

void StarsEffect::Describe(Type<StarsEffect>& type) { type.Field("stars", &StarsEffect::stars); }

void StarsEffect::OnEnabled() {
  for (const Ref<CoinsAnimation>& star : stars) {
    star->finalPosition = finalPosition;
    star->Object().SetActive(true);
  }
  Schedule(&StarsEffect::DisableMySelf, 1.5f);
}

}  // namespace fm

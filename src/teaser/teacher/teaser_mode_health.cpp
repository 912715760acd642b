/*
 * Fills her health at the start, then on repeating timers gives back one point and clears both
 * foot counts.
 */
#include "teaser/teacher/teaser_mode_health.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(TeaserModeHealth);

void TeaserModeHealth::OnStarted() {
  health = teacherInitialHealth;
  Schedule(&TeaserModeHealth::Recover, 1, 1);
  Schedule(&TeaserModeHealth::ForgetFootHits, 2, 2);
}

void TeaserModeHealth::Recover() {
  if (health < teacherInitialHealth) ++health;
}

}  // namespace fm

/*
 * Shows the stored star balance and animates a star that flies to the counter. The number is read
 * again only when the flight ends in Land, so it changes as the star arrives.
 */
#include "core/hud/star_counter.h"

#include "core/state/preference_manager.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(StarCounter);

void StarCounter::Describe(Type<StarCounter>& type) {
  type.Field("starCountText", &StarCounter::starCountText).Required();
  type.Field("starImage", &StarCounter::starImage).Required();
}

void StarCounter::Refresh() { starCountText->text = std::to_string(PreferenceManager::CurrentStarsBalance()); }

void StarCounter::FlyStarIn() {
  SceneObject& star = *starImage;
  star.SetActive(true);
  // Undoes the last flight, which left the star at the counter with a scale of 0.35.
  star.SetLocal(Vec3(0), kNoRotation, Vec3(1));
  const Vec3 counter(OffsetToReach(star, ScreenPositionOf(Object())), 0);
  Tweens().ScaleTo(star, Vec3(0.35f), {.time = 0.8f, .ease = Ease::InBack});
  Tweens().MoveTo(star, counter,
                  {.time = 0.8f, .ease = Ease::InCubic, .local = true, .onDone = {this, &StarCounter::Land}});
}

void StarCounter::Land() {
  starImage->SetActive(false);
  Refresh();
}

}  // namespace fm

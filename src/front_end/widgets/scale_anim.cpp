/*
 * Swings an object's scale between its resting size and a larger or smaller one, 0.8 seconds for a
 * full pulse.
 */
#include "front_end/widgets/scale_anim.h"

#include "platform/platform.h"
#include "platform/timing/easing.h"

namespace fm {

namespace {

constexpr float kSecondsEachWay = 0.4f;

}  // namespace

REGISTER_COMPONENT(ScaleAnim);

void ScaleAnim::Describe(Type<ScaleAnim>& type) { type.Field("transformScale", &ScaleAnim::transformScale); }

void ScaleAnim::OnFrame() {
  phase_ = std::fmod(phase_ + Clock().Delta() / kSecondsEachWay, 2.0f);
  // Folds the phase into a rise and a fall: 0.5 and 1.5 both give 0.5, halfway between the two
  // sizes.
  const float swell = Eased(Ease::InOutSine, 1 - std::abs(1 - phase_));
  Object().SetLocalScale(Lerp(restingScale_, Vec3(transformScale, transformScale, 1), swell));
}

}  // namespace fm

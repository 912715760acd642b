#include "front_end/widgets/scale_anim.h"

#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(ScaleAnim);

void ScaleAnim::Describe(Type<ScaleAnim>& type) { type.Field("transformScale", &ScaleAnim::transformScale); }

void ScaleAnim::OnEnabled() {
  Tweens().ScaleTo(Object(), {transformScale, transformScale, 1},
                   {.time = 0.4f, .ease = Ease::InOutSine, .loop = TweenLoop::PingPong});
}

void ScaleAnim::OnDisabled() { Tweens().Stop(Object()); }

}  // namespace fm

#include "platform/animation/animation_system.h"

#include "platform/animation/animator.h"
#include "platform/timing/game_clock.h"

namespace fm {

void AnimationSystem::Animate() {
  // A copy, since clip events switch animators on and off.
  stepping_.assign(animators.begin(), animators.end());
  for (Animator* animator : stepping_) {
    if (animator && animator->IsRunning()) animator->Step(animator->realTime ? Clock().RealDelta() : Clock().Delta());
  }
}

}  // namespace fm

#pragma once

#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/system.h"

namespace fm {

class Animator;

/// Steps every running animator once a frame, drawn or not.
class AnimationSystem : public System {
 public:
  void Animate() override;

  std::vector<Animator*> animators;

 private:
  std::vector<Ref<Animator>> stepping_;
};

}  // namespace fm

#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fm {

class CoinsAnimation;

/// Sends its stars flying when it is shown, and hides itself when they have landed.
class StarsEffect : public Component {
 public:
  static void Describe(Type<StarsEffect>& type);

  void DisableMySelf() { Object().SetActive(false); }
  void OnEnabled() override;

  std::vector<Ref<CoinsAnimation>> stars;
  Vec2 finalPosition{0};  // pixels
};

}  // namespace fm

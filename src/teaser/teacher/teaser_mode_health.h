#pragma once

#include "platform/scene/component.h"

namespace fm {

/// How much more she can take before she falls or kicks back. Both mend with time.
class TeaserModeHealth : public Component {
 public:
  static constexpr int teacherInitialHealth = 40;
  static constexpr int faceHitDamage = 5;
  static constexpr int bodyHitDamage = 3;
  static constexpr int footHitDamage = 1;

  static inline int& health = LaunchState(0);
  static inline int& leftFootHitCount = LaunchState(0);
  static inline int& rightFootHitCount = LaunchState(0);

  void OnStarted() override;

 private:
  void Recover();
  void ForgetFootHits() { leftFootHitCount = rightFootHitCount = 0; }
};

}  // namespace fm

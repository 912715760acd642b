#pragma once

#include "platform/scene/component.h"
#include "teaser/touch/slap_gesture.h"

namespace fm {

class TeaserAnimationController;
class TeaserModeUIController;

/// Turns touches on the teacher into blows, slaps and throws of the selected prop.
class DragAndTouch : public Component {
 public:
  static void Describe(Type<DragAndTouch>& type);
  /// Only in the step of the press.
  static bool IsPointerOverUI();

  void OnFixedStep() override;

  Ref<TeaserModeUIController> mUIController;
  Ref<TeaserAnimationController> teaserAnimationController;
  Sound Slap, PunchOnFace, PunchOnBelly, FootHitSound;
  Sound DialogueOnContinuousHits;
  /// Blows in this visit; slaps and props do not count.
  int countOfHits = 0;

 private:
  void Press();
  void ApplySelectedProp(const RayHit& hit) const;
  void LandSlap(TeaserModeAnimations side) const;

  SlapGesture slap_;
};

}  // namespace fm

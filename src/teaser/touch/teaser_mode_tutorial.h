#pragma once

#include "platform/scene/component.h"
#include "teaser/touch/slap_gesture.h"

namespace fm {

class ChalkAction;
class TeaserAnimationController;

/// Walks a first visitor through a punch on the belly, one on the face, a slap and a throw of chalk. None of them costs
/// her health.
class TeaserModeTutorial : public Component {
 public:
  static void Describe(Type<TeaserModeTutorial>& type);

  // The buttons of the steps.
  void HitOnBelly();
  void HitOnFace();
  void HitOnChalkButton();
  void HitChalkOnFaceButton();

  void OnStarted() override;
  void OnFrame() override;

  Ref<SceneObject> HitOnBellyTutorial, HitOnFaceTutorial, SlapOnFaceTutorial, HitOnChalkTutorial, HitChalkOnFace;
  // Seconds before the next hint.
  float DelayToStartHitOnFace = 0;
  float DelayToStartSlapOnFace = 0;
  float DelayToStartHitOnChalk = 0;
  Ref<TeaserAnimationController> teaserAnimationController;

 private:
  void EnableHitOnFaceTutorial();
  void EnableSlapOnFaceTutorial();
  void EnableHitOnChalkTutorial();
  void DestroyObject();

  SlapGesture slap_;
  Ref<ChalkAction> chalkObj;
};

}  // namespace fm

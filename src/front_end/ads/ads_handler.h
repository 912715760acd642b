#pragma once

#include "front_end/ads/ads_manager.h"

namespace fm {

/// What screens ask for a rewarded video or the cross-promotion picture. It survives scene loads.
class AdsHandler : public SingeltonBase<AdsHandler> {
 public:
  static void Describe(Type<AdsHandler>& type);

  void ShowRewardedVideo(RewardUserDelegate reward);
  void loadCrossPromotion() { ++playIteration; }
  /// Only when the HUD has found the device online.
  void ShowCrossPromotion();
  void CloseMenuAd();

  Ref<SceneObject> crossPromotionPanel;
  int playIteration = 0;
};

}  // namespace fm

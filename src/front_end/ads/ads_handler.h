#pragma once

#include "front_end/ads/ads_manager.h"

namespace fm {

/// What screens ask for a rewarded video or the cross-promotion picture. It survives scene loads.
class AdsHandler : public SingeltonBase<AdsHandler> {
 public:
  static void Describe(Type<AdsHandler>& type);

  /// Calls `reward` or, when the video fails or is closed early, `missed`; and that only once.
  void ShowRewardedVideo(RewardUserDelegate reward, Callback<> missed = {});

  /// As a level or the teaser begins. The two kinds take turns.
  void loadCrossPromotion();
  /// Only when the HUD has found the device online.
  void ShowCrossPromotion();
  /// Hides the panel without a design event.
  void CloseMenuAd();
  // The buttons of the panel at a level's end.
  void ClickLevelEndAd() { Answer(*mainMenuCPObject, "GetItNow", ShownKind()); }
  void CancelLevelEndAd() { Answer(*mainMenuCPObject, "Cancel", ShownKind()); }
  // Those of the second panel, which is for the other kind.
  void ClickSecondAd() { Answer(*levelEndCPObject, "GetItNow", NextKind()); }
  void CancelSecondAd() { Answer(*levelEndCPObject, "Cancel", NextKind()); }

  static bool IsPrivacyPolicyAccepted();
  static void SetIsPrivacyPolicyAccepted(bool accepted);

  void OnCreated() override;
  void OnStarted() override;

  Ref<SceneObject> mainMenuCPObject;
  Ref<Image> mainMenuImage;
  Ref<SceneObject> levelEndCPObject;
  Picture DefaultCPImageLarge;
  std::string DefaultAndroidCPURL;
  int playIteration = 0;

 private:
  AdTypes ShownKind() const { return playIteration % 2 == 1 ? AdTypes::CPOverAll : AdTypes::CPCategory; }
  AdTypes NextKind() const { return playIteration % 2 == 1 ? AdTypes::CPCategory : AdTypes::CPOverAll; }
  static void Answer(SceneObject& panel, std::string_view action, AdTypes kind);
  void OnAdsReady();
  void OnAdAvailable(AdTypes kind, AdSizes size);
  void loadOverAllCP();
  void loadCategoryCP();

  bool isOverAllCPLoaded = false;
  bool isCategoryCPLoaded = false;
};

/// Stops the game clock while its cross-promotion panel is shown.
class CrossPromotionHandler : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace fm

/*
 * Stops the clock while the offer of a rewarded video is open, and on closing restarts it and
 * requests an ad for the next opening. Open picks one of two views by whether an ad is ready.
 */
#include "core/hud/rewarded_panel.h"

#include "front_end/ads/ads_manager.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(RewardedPanel);

void RewardedPanel::Describe(Type<RewardedPanel>& type) {
  type.Field("defaultViewRewardedPanel", &RewardedPanel::defaultViewRewardedPanel).Required();
  type.Field("AdnotLoadedViewRewardedPanel", &RewardedPanel::AdnotLoadedViewRewardedPanel).Required();
  type.Field("congratulationText", &RewardedPanel::congratulationText).Required();
  type.Field("ConfirmationPopUpForRAd", &RewardedPanel::ConfirmationPopUpForRAd).Required();
  type.Field("endScreenOffers", &RewardedPanel::endScreenOffers);
}

void RewardedPanel::Open() {
  // Read once per opening: an ad that becomes ready later does not switch the view by itself.
  const bool isReady = AdsManager::Instance()->IsRewardedAdReady();
  Clock().SetScale(0);
  Object().SetActive(true);
  defaultViewRewardedPanel->SetActive(isReady);
  AdnotLoadedViewRewardedPanel->SetActive(!isReady);
  congratulationText->SetActive(false);
}

void RewardedPanel::Close() {
  Clock().SetScale(1);
  Object().SetActive(false);
  AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
}

}  // namespace fm

#include "front_end/ads/ads_handler.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(AdsHandler);

void AdsHandler::Describe(Type<AdsHandler>& type) {
  type.Field("crossPromotionPanel", &AdsHandler::crossPromotionPanel);
}

void AdsHandler::ShowRewardedVideo(RewardUserDelegate reward) {
  AdsManager& ads = *AdsManager::Instance();
  const bool wasReady = ads.IsRewardedAdReady();
  ads.ShowRewardedVideo(std::move(reward));
  if (!wasReady) ads.LoadAd(AdTypes::Rewarded);
}

void AdsHandler::ShowCrossPromotion() {
  if (crossPromotionPanel && GameManager::Instance->mhud->isInternetAvailableInGame)
    crossPromotionPanel->SetActive(true);
}

void AdsHandler::CloseMenuAd() {
  if (crossPromotionPanel) crossPromotionPanel->SetActive(false);
}

}  // namespace fm

#include "front_end/ads/ads_manager.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(AdsManager);

void AdsManager::LoadAd(AdTypes kind) {
  if (kind == AdTypes::Rewarded && !IsRewardedAdLoaded) Log::Write("No rewarded video to load");
}

}  // namespace fm

/*
 * Stands between the game's screens and the ads manager. On creation it hands over the default
 * promotion, on start it opens the ad service, and when that is ready it requests the first ads.
 * `playIteration` decides which kind of cross-promotion is due; loading, showing and the panel
 * buttons all derive the kind from it, so they agree until the next loadCrossPromotion.
 */
#include "front_end/ads/ads_handler.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/platform.h"
#include "platform/services/ad_service.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/image.h"

namespace fm {

namespace {

// The player's answer is stored under this key; renaming it would lose the answers already given.
constexpr const char* kPolicyKey = "is_privacy_policy_accepted";

}  // namespace

REGISTER_COMPONENT(AdsHandler);
REGISTER_COMPONENT(CrossPromotionHandler);

void AdsHandler::Describe(Type<AdsHandler>& type) {
  type.Field("mainMenuCPObject", &AdsHandler::mainMenuCPObject);
  type.Field("mainMenuImage", &AdsHandler::mainMenuImage);
  type.Field("levelEndCPObject", &AdsHandler::levelEndCPObject);
  type.Field("DefaultCPImageLarge", &AdsHandler::DefaultCPImageLarge);
  type.Field("DefaultAndroidCPURL", &AdsHandler::DefaultAndroidCPURL);
  type.Field("playIteration", &AdsHandler::playIteration);
  type.Action("ClickLevelEndAd", &AdsHandler::ClickLevelEndAd);
  type.Action("CancelLevelEndAd", &AdsHandler::CancelLevelEndAd);
  type.Action("ClickSecondAd", &AdsHandler::ClickSecondAd);
  type.Action("CancelSecondAd", &AdsHandler::CancelSecondAd);
}

void AdsHandler::OnCreated() {
  // The base registers the instance, so it comes before the rest.
  SingeltonBase::OnCreated();
  Object().KeepAcrossScenes();
  // Handed over here rather than in OnStarted, so that the defaults are in place before the
  // service is initialized.
  AdsManager::Instance()->DefaultCPImageLarge = DefaultCPImageLarge;
  AdsManager::Instance()->DefaultCPURL = DefaultAndroidCPURL;
}

void AdsHandler::OnStarted() {
  AdsManager::Instance()->InitAds({this, &AdsHandler::OnAdAvailable}, {this, &AdsHandler::OnAdsReady});
}

void AdsHandler::OnAdsReady() {
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadRewardedVideo();
  // The two kinds are requested at different delays instead of both at once.
  Schedule(&AdsHandler::loadOverAllCP, 1);
  Schedule(&AdsHandler::loadCategoryCP, 6);
}

void AdsHandler::ShowRewardedVideo(RewardUserDelegate reward, Callback<> missed) {
  AdsManager& ads = *AdsManager::Instance();
  // Read before the call, because a reward paid during it clears the flag. The video is asked for
  // either way; when none was ready, a load is requested as well.
  const bool wasReady = ads.IsRewardedAdReady();
  ads.ShowRewardedVideo(std::move(reward), std::move(missed));
  if (!wasReady) ads.LoadRewardedVideo();
}

void AdsHandler::loadOverAllCP() { AdsManager::Instance()->LoadCrossPromotion(AdTypes::CPOverAll, AdSizes::Large); }

void AdsHandler::loadCategoryCP() { AdsManager::Instance()->LoadCrossPromotion(AdTypes::CPCategory, AdSizes::Large); }

// Either flag, once set, stays set, so a kind that has arrived is not requested again by
// loadCrossPromotion.
void AdsHandler::OnAdAvailable(AdTypes kind, AdSizes size) {
  Log::Write(fmt::format("Cross-promotion {}, {} is there", NameOf(kind), NameOf(size)));
  (kind == AdTypes::CPCategory ? isCategoryCPLoaded : isOverAllCPLoaded) = true;
}

void AdsHandler::loadCrossPromotion() {
  // Counted up first, since ShownKind depends on it: from 0 the first call gives 1, odd, and so
  // the overall kind; the second gives 2 and the category kind.
  ++playIteration;
  if (ShownKind() == AdTypes::CPOverAll && !isOverAllCPLoaded) loadOverAllCP();
  if (ShownKind() == AdTypes::CPCategory && !isCategoryCPLoaded) loadCategoryCP();
}

void AdsHandler::ShowCrossPromotion() {
  // Without the panel or a connection nothing is shown, and the game clock is not stopped by a
  // panel.
  if (!mainMenuCPObject || !GameManager::Instance->mhud->isInternetAvailableInGame) return;
  AdsManager::Instance()->ShowCrosspromotionAd(*mainMenuImage, ShownKind(), AdSizes::Large);
  mainMenuCPObject->SetActive(true);
}

void AdsHandler::CloseMenuAd() {
  if (mainMenuCPObject) mainMenuCPObject->SetActive(false);
}

void AdsHandler::Answer(SceneObject& panel, std::string_view action, AdTypes kind) {
  AdsManager::Instance()->CrosspromotionAction(action, kind);
  panel.SetActive(false);
}

bool AdsHandler::IsPrivacyPolicyAccepted() {
  // The first question stores a refusal, so the key exists from then on. Only a stored 1 counts as
  // acceptance.
  if (!Stored().Has(kPolicyKey)) SetIsPrivacyPolicyAccepted(false);
  return Stored().GetInt(kPolicyKey) == 1;
}

void AdsHandler::SetIsPrivacyPolicyAccepted(bool accepted) { Stored().SetInt(kPolicyKey, accepted ? 1 : 0); }

void CrossPromotionHandler::OnEnabled() { Clock().SetScale(0); }

// Sets normal speed, whatever the scale was before the panel appeared.
void CrossPromotionHandler::OnDisabled() { Clock().SetScale(1); }

}  // namespace fm

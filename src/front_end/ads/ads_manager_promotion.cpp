/*
 * Loads, caches and shows cross-promotion pictures, using one table to tie each kind to its
 * placement tag and analytics events. LoadCrossPromotion asks the ad service for a native ad,
 * OnNativeReport finds the row by tag and asks for the picture, and CachePicture files and
 * announces it. The size passes between these steps in CPLoadingSize, not as an argument. Showing
 * and clicking then look in the cache first and fall back on a default picture or page.
 */
#include "front_end/ads/ads_analytics_helper.h"
#include "front_end/ads/ads_manager.h"
#include "front_end/widgets/page_link.h"
#include "platform/platform.h"
#include "platform/services/ad_service.h"
#include "platform/ui/image.h"

namespace fm {

namespace {

using enum AdsAnalyticsEvent;

/// One kind of cross-promotion: its placement and its design events.
struct Promotion {
  AdTypes kind;
  const char* tag;
  AdsAnalyticsEvent request, loaded, noInventory, show, showDefault, click, close;
};

constexpr std::array<Promotion, 2> kPromotions{{
    {AdTypes::CPOverAll, "overall", LoadCPOverall, CPOverallLoaded, CPOverallNoInventory, CPOverallShow,
     CPOverallShow_D, CPOverallClick, CPOverallClose},
    {AdTypes::CPCategory, "category", LoadCPCategory, CPCategoryLoaded, CPCategoryNoInventory, CPCategoryShow,
     CPCategoryShow_D, CPCategoryClick, CPCategoryClose},
}};

/// Null for the kinds that are no cross-promotion.
const Promotion* PromotionOf(AdTypes kind) {
  const auto promotion = std::ranges::find(kPromotions, kind, &Promotion::kind);
  return promotion == kPromotions.end() ? nullptr : &*promotion;
}

}  // namespace

const Picture& AdsManager::CachedPicture(AdTypes kind, AdSizes size) const {
  return promotionPictures_.at(static_cast<size_t>(kind)).at(static_cast<size_t>(size));
}

// The kind is checked first, so the bounds-checked lookup runs only for kinds that are in
// kPromotions.
bool AdsManager::IsCPLoaded(AdTypes kind, AdSizes size) const { return PromotionOf(kind) && CachedPicture(kind, size); }

void AdsManager::LoadCrossPromotion(AdTypes kind, AdSizes size) {
  if (IsCPLoaded(kind, size)) return Log::Write("That cross-promotion is loaded already");
  // Set before the request, because OnNativeReport and CachePicture take the size from here.
  CPLoadingSize = size;
  Log::Write(fmt::format("Loading cross-promotion {}, {}", NameOf(kind), NameOf(size)));
  if (const Promotion* promotion = PromotionOf(kind)) {
    Use<AdService>().LoadNative(promotion->tag, size);
    AdsAnalyticsHelper::Log(promotion->request);
  }
}

void AdsManager::OnNativeReport(const AdReport& report) {
  for (const Promotion& promotion : kPromotions) {
    // The tags differ, so a report matches one row at most, and a foreign tag passes through
    // without effect.
    if (report.tag != promotion.tag) continue;
    if (report.what == AdReport::What::NotAvailable) AdsAnalyticsHelper::Log(promotion.noInventory);
    if (report.what != AdReport::What::Available) continue;
    // The picture arrives without its kind, so the callback carries a copy of it.
    const Callback<Picture> cache(this,
                                  [this, kind = promotion.kind](Picture picture) { CachePicture(kind, picture); });
    Use<AdService>().LoadNativePicture(report.tag, CPLoadingSize, cache);
  }
}

void AdsManager::CachePicture(AdTypes kind, const Picture& picture) {
  if (!picture) return Log::Error("A native ad came without a picture");
  if (CPLoadingSize != AdSizes::Medium) {
    promotionPictures_.at(static_cast<size_t>(kind)).at(static_cast<size_t>(CPLoadingSize)) = picture;
  }
  // The unchecked dereference needs a kind from kPromotions, which the callback in OnNativeReport
  // supplies.
  AdsAnalyticsHelper::Log(PromotionOf(kind)->loaded);
  NotifyAdAvailable(kind, CPLoadingSize);
}

void AdsManager::ShowCrosspromotionAd(Image& target, AdTypes kind, AdSizes size) {
  const Promotion* promotion = PromotionOf(kind);
  if (IsCPLoaded(kind, size)) {
    target.picture = CachedPicture(kind, size);
    Use<AdService>().CountNativeImpression(promotion->tag);
    AdsAnalyticsHelper::Log(promotion->show);
  } else if (promotion && size == AdSizes::Large && DefaultCPImageLarge) {
    target.picture = DefaultCPImageLarge;
    // The default picture did not come from the ad service, so it logs its own event and counts no
    // impression there.
    AdsAnalyticsHelper::Log(promotion->showDefault);
  } else {
    Log::Write("There is no cross-promotion picture to show");
  }
}

void AdsManager::CrosspromotionAction(std::string_view action, AdTypes kind) {
  const Promotion* promotion = PromotionOf(kind);
  if (!promotion) return;
  if (action == "Cancel") AdsAnalyticsHelper::Log(promotion->close);
  if (action != "GetItNow") return;
  AdsAnalyticsHelper::Log(promotion->click);
  // With a cached Large picture the click goes to the ad service; otherwise the default page
  // opens.
  if (IsCPLoaded(kind, AdSizes::Large)) return Use<AdService>().CountNativeClick(promotion->tag);
  OpenPage(DefaultCPURL);
}

}  // namespace fm

/*
 * Turns an advertising event into a design event name and passes it to the game's log. The enum
 * value is used as an index into a table of suffixes, so the table and the enum must be changed
 * together.
 */
#include "front_end/ads/ads_analytics_helper.h"

#include <fmt/core.h>

#include <array>

#include "core/state/constant.h"

namespace fm {

namespace {

/// In the order of `AdsAnalyticsEvent`.
constexpr std::array kSuffixes = {"Category:Show_D",     "Overall:Show_D",    "Init",
                                  "Initialized",         "iAd:Request",       "vAd:Request",
                                  "rAd:Request",         "iAd:Loaded",        "vAd:Loaded",
                                  "rAd:Loaded",          "iAd:ShowCall",      "vAd:ShowCall",
                                  "rAd:ShowCall",        "iAd:WillDisplay",   "vAd:WillDisplay",
                                  "rAd:WillDisplay",     "iAd:Displayed",     "vAd:Displayed",
                                  "rAd:Displayed",       "iAd:NoInventory",   "vAd:NoInventory",
                                  "rAd:NoInventory",     "Overall:Request",   "Category:Request",
                                  "Overall:Loaded",      "Category:Loaded",   "Category:NoInventory",
                                  "Overall:NoInventory", "Category:ShowCall", "Overall:ShowCall",
                                  "Category:Click",      "Category:Close",    "Overall:Click",
                                  "Overall:Close"};
// Catches a suffix that is added or left out, but not two that are swapped: those would compile
// and log under each other's names.
static_assert(kSuffixes.size() == static_cast<size_t>(AdsAnalyticsEvent::AdClicked));

}  // namespace

void AdsAnalyticsHelper::Log(AdsAnalyticsEvent event) {
  const auto index = static_cast<size_t>(event);
  // RewardedAdLoaded has index 9 and gives "Ads:rAd:Loaded". AdClicked has index 34, equal to the
  // table's size, so it and the values after it log nothing.
  if (index < kSuffixes.size()) LogAdEvent(fmt::format("Ads:{}", kSuffixes[index]));
}

void AdsAnalyticsHelper::LogAdEvent(std::string_view name) { Constant::LogDesignEvent(name); }

}  // namespace fm

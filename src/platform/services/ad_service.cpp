/*
 * Queues one report for each load request and raises the queue at the next BeginFrame, so a caller
 * never gets that report from inside its own request.
 */
#include "platform/services/ad_service.h"

#include <utility>

#include "platform/base/log.h"

namespace fm {

void LocalAdService::SetConsent(bool given) {
  consent_ = given;
  Log::Write(given ? "Ad service: consent given" : "Ad service: consent refused");
}

void LocalAdService::LoadRewarded(const std::string& tag) {
  pending_.push_back({AdReport::What::Available, AdReport::kRewarded, tag});
}

void LocalAdService::LoadNative(const std::string& tag, AdSizes /*size*/) {
  pending_.push_back({AdReport::What::NotAvailable, AdReport::kNative, tag});
}

void LocalAdService::BeginFrame() {
  // The queue is emptied before the first report is raised, so a listener that requests another ad
  // is answered a frame later.
  for (const AdReport& report : std::exchange(pending_, {})) onReport.Raise(report);
}

}  // namespace fm

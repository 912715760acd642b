/*
 * Starts a waiting routine for each record of the requested group and keeps its id in pending_
 * under the group's identity. StopRedirectPoint uses those ids to cancel the points that are still
 * waiting.
 */
#include "characters/distraction/redirect_points_manager.h"

#include "characters/distraction/redirect_to_me.h"
#include "platform/platform.h"

namespace fm {
namespace {

Routine ShowAfter(float waitTime, Ref<RedirectToMe> point) {
  co_await Seconds(waitTime);
  point->Object().SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(RedirectPointsManager);

void RedirectPoint::Describe(Type<RedirectPoint>& type) {
  type.Field("redirectPointIdentity", &RedirectPoint::redirectPointIdentity);
  type.Field("redirectPoint", &RedirectPoint::redirectPoint).Required();
  type.Field("waitTime", &RedirectPoint::waitTime);
}

void RedirectPointsManager::Describe(Type<RedirectPointsManager>& type) {
  type.Field("redirectPoints", &RedirectPointsManager::redirectPoints);
  type.Action("ShowRedirectPoint", &RedirectPointsManager::ShowRedirectPoint);
  type.Action("StopRedirectPoint", &RedirectPointsManager::StopRedirectPoint);
  type.Action("HideRedirectPointt", &RedirectPointsManager::HideRedirectPointt);
}

// The waits run side by side, all from this call: two records of group A with waits of 1 and 4
// come on after 1 and 4 seconds, not 1 and 5.
void RedirectPointsManager::ShowRedirectPoint(SubIdentity identity) {
  for (const RedirectPoint& record : redirectPoints) {
    if (record.redirectPointIdentity != identity) continue;
    pending_.emplace_back(identity, Start(ShowAfter(record.waitTime, record.redirectPoint)));
  }
}

void RedirectPointsManager::StopRedirectPoint(SubIdentity identity) {
  for (const auto& [group, routine] : pending_) {
    if (group == identity) StopRoutine(routine);
  }
  // Entries are erased after the loop, since erasing inside it would invalidate its iterators.
  std::erase_if(pending_, [&](const auto& entry) { return entry.first == identity; });
}

void RedirectPointsManager::HideRedirectPointt(Ref<RedirectToMe> point) { point->Object().SetActive(false); }

}  // namespace fm

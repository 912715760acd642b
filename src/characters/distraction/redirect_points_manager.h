#pragma once

#include "platform/scene/component.h"

namespace fm {

class RedirectToMe;

NAMED_ENUM(SubIdentity, NONE, A, B, C, D, E, F, G, H, I, J);

struct RedirectPoint {
  static void Describe(Type<RedirectPoint>& type);

  SubIdentity redirectPointIdentity = SubIdentity::NONE;
  Ref<RedirectToMe> redirectPoint;
  float waitTime = 0;  // seconds
};

/// Switches on named groups of distraction points, each point after its own wait.
class RedirectPointsManager : public Component {
 public:
  static void Describe(Type<RedirectPointsManager>& type);

  void ShowRedirectPoint(SubIdentity identity);
  /// Points of the group that are already on stay on.
  void StopRedirectPoint(SubIdentity identity);
  void HideRedirectPointt(Ref<RedirectToMe> point);

  std::vector<RedirectPoint> redirectPoints;

 private:
  std::vector<std::pair<SubIdentity, RoutineId>> pending_;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The offer of coins for a video. The game stands still while it is open.
class RewardedPanel : public Component {
 public:
  static void Describe(Type<RewardedPanel>& type);

  void Open();
  void Close();

  Ref<SceneObject> defaultViewRewardedPanel, AdnotLoadedViewRewardedPanel;
  Ref<SceneObject> congratulationText;
  Ref<SceneObject> ConfirmationPopUpForRAd;
  /// The same offer on the end screens.
  std::vector<Ref<SceneObject>> endScreenOffers;
};

}  // namespace fm

#pragma once

#include "front_end/rewards/teaser_progress.h"
#include "platform/scene/component.h"

namespace fm {

struct RewardItem;

/// Puts rewards where they belong, and gives a new player the first stock of teaser props.
class GlobalInventory : public Component {
 public:
  static void Describe(Type<GlobalInventory>& type);
  /// A reward has changed the stored `TeaserProgress`.
  static inline Signal<>& onPropsChanged = LaunchState<Signal<>>();

  static void MergeRewardInInventory(const RewardItem& rewardItem);

  void OnCreated() override;

  /// The first stock, in the order of the stock indices.
  std::vector<ObjectInfo> Objects;
};

}  // namespace fm

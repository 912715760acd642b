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

  /// The stored list with every prop of a new player's at its stock index: what it lacks, or could not be read, is
  /// taken from `Objects`, and entries that are no prop of ours follow at its end.
  static std::vector<ObjectInfo> GetDataFromJson();
  static void MergeRewardInInventory(const RewardItem& rewardItem);

  void OnCreated() override;

  /// The first stock, in the order of the stock indices.
  std::vector<ObjectInfo> Objects;
};

}  // namespace fm

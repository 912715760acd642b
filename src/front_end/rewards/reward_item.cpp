/*
 * Declares a reward's content fields, with a quantity of at least 1 and a thumbnail that is
 * required.
 */
#include "front_end/rewards/reward_item.h"

#include "platform/content/type.h"

namespace fm {

void RewardItem::Describe(Type<RewardItem>& type) {
  type.Field("name", &RewardItem::name);
  type.Field("rewardQuantity", &RewardItem::rewardQuantity).AtLeast(1);
  type.Field("rewardThumbnail", &RewardItem::rewardThumbnail).Required();
}

}  // namespace fm

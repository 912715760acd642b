#include "front_end/rewards/global_inventory.h"

#include "core/state/preference_manager.h"
#include "front_end/rewards/reward_item.h"
#include "front_end/store/balances.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(GlobalInventory);

void GlobalInventory::Describe(Type<GlobalInventory>& type) { type.Field("Objects", &GlobalInventory::Objects); }

void GlobalInventory::OnCreated() {
  if (PreferenceManager::GetTeaserPropsProgress().empty()) TeaserProgress::Store(Objects);
}

void GlobalInventory::MergeRewardInInventory(const RewardItem& rewardItem) {
  if (rewardItem.name == RewardItemNames::Coin) {
    PreferenceManager::AddCoins(rewardItem.rewardQuantity);
    return Balances::Refresh();
  }
  if (rewardItem.name == RewardItemNames::Stungun) {
    return PreferenceManager::SetStunCounter(PreferenceManager::GetStunCounter() + rewardItem.rewardQuantity);
  }

  std::vector<ObjectInfo> props = TeaserProgress::Load();
  if (props.empty()) return;
  for (ObjectInfo& prop : props) {
    if (prop.Name == NameOf(rewardItem.name)) prop.quantity += rewardItem.rewardQuantity;
  }
  TeaserProgress::Store(props);
  onPropsChanged.Raise();
}

}  // namespace fm

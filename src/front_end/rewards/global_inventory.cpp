/*
 * Routes a reward to where its kind is counted: coins to the balance, stun guns to their own
 * counter, and the rest into the stored list of teaser props. A prop reward is merged by reading
 * the list, completing it from `Objects`, adding the amount and storing the whole list again.
 * Listeners of `onPropsChanged` are told last, when the new list can already be read.
 */
#include "front_end/rewards/global_inventory.h"

#include "core/state/preference_manager.h"
#include "front_end/rewards/reward_item.h"
#include "front_end/store/balances.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(GlobalInventory);

void GlobalInventory::Describe(Type<GlobalInventory>& type) { type.Field("Objects", &GlobalInventory::Objects); }

// Seeds only where no text is stored at all; a damaged text is not empty and stays for `Store` to
// set aside.
void GlobalInventory::OnCreated() {
  if (PreferenceManager::GetTeaserPropsProgress().empty()) TeaserProgress::Store(Objects);
}

std::vector<ObjectInfo> GlobalInventory::GetDataFromJson() {
  std::vector<ObjectInfo> stored = TeaserProgress::Load();
  const GlobalInventory* defaults = Scenes().Find<GlobalInventory>();
  std::vector<ObjectInfo> props = defaults ? defaults->Objects : std::vector<ObjectInfo>{};
  for (ObjectInfo& prop : props) {
    const auto entry = std::ranges::find(stored, prop.Name, &ObjectInfo::Name);
    // A default without a stored entry keeps its first quantity and price.
    if (entry == stored.end()) continue;
    prop.index = entry->index;
    prop.quantity = std::max(entry->quantity, 0);
    // A stored price of 0, which is also what an unreadable one becomes, leaves the default price.
    if (entry->price > 0) prop.price = entry->price;
    // Keeps a matched entry from being appended again below.
    stored.erase(entry);
  }
  // An entry equal to a blank `ObjectInfo`, such as a stored "{}", carries nothing and is dropped.
  std::ranges::copy_if(stored, std::back_inserter(props),
                       [](const ObjectInfo& entry) { return entry != ObjectInfo{}; });
  return props;
}

void GlobalInventory::MergeRewardInInventory(const RewardItem& rewardItem) {
  if (rewardItem.name == RewardItemNames::Coin) {
    PreferenceManager::AddCoins(rewardItem.rewardQuantity);
    return Balances::Refresh();
  }
  if (rewardItem.name == RewardItemNames::Stungun) {
    return PreferenceManager::SetStunCounter(PreferenceManager::GetStunCounter() + rewardItem.rewardQuantity);
  }

  // Also when nothing readable is stored: the gift goes into a new player's list rather than nowhere.
  std::vector<ObjectInfo> props = GetDataFromJson();
  // A stock of 2 and a reward of 3 give 5. A name that is not in the list changes nothing.
  for (ObjectInfo& prop : props) {
    if (prop.Name == NameOf(rewardItem.name)) prop.quantity += rewardItem.rewardQuantity;
  }
  TeaserProgress::Store(props);
  onPropsChanged.Raise();
}

}  // namespace fm

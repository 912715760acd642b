/*
 * Copies the stored prop record into parallel lists of units, prices and names, and writes the
 * units back by the same index. During a visit the lists are what is shown and changed; the record
 * follows only when `FillQuantitiesInJson` is called.
 */
#include "teaser/stock/teaser_inventory_manager.h"

#include "core/state/preference_manager.h"
#include "front_end/rewards/global_inventory.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(TeaserInventoryManager);

void TeaserInventoryManager::ShowQuantities(const std::vector<Ref<Text>>& labels) {
  // Stops at the shorter list, so spare labels keep their text.
  for (size_t k = 0; k < std::min(labels.size(), itemQuantities.size()); ++k) {
    labels[k]->text = std::to_string(itemQuantities[k]);
  }
}

std::vector<ObjectInfo> TeaserInventoryManager::GetDataFromJson() { return GlobalInventory::GetDataFromJson(); }

void TeaserInventoryManager::OnStarted() {
  // Rewards are added to the stored record, so that must be whole before the wheel turns.
  if (const auto props = GetDataFromJson(); props != TeaserProgress::Load()) TeaserProgress::Store(props);
  FetchQuantitiesFromJson();
}

void TeaserInventoryManager::FetchQuantitiesFromJson() {
  const std::vector<ObjectInfo> props = GetDataFromJson();
  Log::Write(std::to_string(props.size()));
  // Called again after rewards, so the old entries must go first or the new ones would be appended
  // behind them.
  itemQuantities.clear();
  itemPrices.clear();
  // Names go by slot, so the two free props come first: the prop at stock index 0 has its name at
  // 2.
  itemNames = {"Chalk", "Paper"};
  for (const ObjectInfo& prop : props) {
    itemQuantities.push_back(prop.quantity);
    itemPrices.push_back(prop.price);
    itemNames.push_back(prop.Name);
  }
  Log::Write(fmt::format("Item Count {}", itemNames.size()));
}

// Starts from the stored record and changes only the units, which keeps its names and prices.
void TeaserInventoryManager::FillQuantitiesInJson() const {
  std::vector<ObjectInfo> props = GetDataFromJson();
  for (size_t k = 0; k < std::min(props.size(), itemQuantities.size()); ++k) props[k].quantity = itemQuantities[k];
  TeaserProgress::Store(props);
  Log::Write("String: " + PreferenceManager::GetTeaserPropsProgress());
}

}  // namespace fm

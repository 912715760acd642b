#pragma once

#include "front_end/rewards/teaser_progress.h"
#include "platform/scene/component.h"

namespace fm {

class Text;

/// Holds the units, prices and names of the stocked props during a visit, and writes the units back to the profile.
class TeaserInventoryManager : public Component {
 public:
  // By stock index.
  static inline std::vector<int>& itemQuantities = LaunchState<std::vector<int>>();
  static inline std::vector<int>& itemPrices = LaunchState<std::vector<int>>();

  static void ShowQuantities(const std::vector<Ref<Text>>& labels);
  /// The stored record with every prop at its stock index (`GlobalInventory::GetDataFromJson`).
  static std::vector<ObjectInfo> GetDataFromJson();

  void FetchQuantitiesFromJson();
  void FillQuantitiesInJson() const;
  /// `index` is a slot of the bar.
  const std::string& GetItemName(int index) const { return itemNames.at(index); }

  void OnStarted() override;

 private:
  std::vector<std::string> itemNames;
};

}  // namespace fm

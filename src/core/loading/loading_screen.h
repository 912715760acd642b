#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class Text;

enum class ItemName;

/// One item on offer on the objective screen.
struct RecommendationSlot {
  static void Describe(Type<RecommendationSlot>& type);

  /// Without any, it draws on the level's recommendations.
  std::vector<ItemName> candidates;
  Ref<SceneObject> buyButton;
  Ref<Image> image;
  Ref<Text> price;
};

/// The objective screen. It loads the gameplay scene behind itself, and holds the game until the player goes on.
class LoadingScreen : public Component {
 public:
  static void Describe(Type<LoadingScreen>& type);
  /// True until the player has pressed Continue.
  static bool IsUp() { return static_cast<bool>(up_); }

  void OnContinuePressed();
  /// `slot` counts in `slots`, from 0.
  void BuyBtnEvent(int slot);
  void StarPurchaseTap();
  void CoinsPurchaseTap();
  void EnergyPurchaseTap();

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  /// A plain panel: it shows balances and recommendations, and neither types nor loads.
  bool isFake = false;
  std::vector<RecommendationSlot> slots;
  Ref<SceneObject> recommendedItemsPanel;
  Ref<Text> objectiveText;
  float typingDuration = 4;  // seconds
  Ref<Text> PercentageProgress;
  Ref<SceneObject> ProgressBoundary;
  Ref<Image> progressFill;
  Ref<SceneObject> Continue;
  Ref<Text> CoinsCount, StarsCount;

 private:
  ItemName GetRecommendedItem(const std::vector<ItemName>& candidates) const;
  void FillSlots();
  void ShowPanelWhileOnOffer();
  Routine Load();

  static inline Ref<LoadingScreen>& up_ = LaunchState<Ref<LoadingScreen>>();
  std::vector<ItemName> itemsToBuy_;  // by slot
};

}  // namespace fm

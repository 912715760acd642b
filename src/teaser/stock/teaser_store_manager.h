#pragma once

#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class TeaserInventoryManager;
class TeaserModeUIController;
class Text;

/// The panel on which props are bought, one at a time. The game clock stands while it is shown.
class TeaserStoreManager : public Component {
 public:
  static void Describe(Type<TeaserStoreManager>& type);

  /// `index` is a stock index.
  void PurchaseItem(int index);
  void GoBack();
  void ShowPurchaseCoinsPanel();
  void HidePurchaseCoinsPanel();
  void ButtonSound();
  void UpdateCoinsValue();
  void FetchPropsQuantities();

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

  // By stock index.
  std::vector<Ref<Text>> quantities, prices;
  /// The coin balance.
  Ref<Text> totalQuantity;
  Ref<SceneObject> purchasePropsPanel, purchaseCoinsPanel;
  Ref<TeaserModeUIController> teaserModeUIController;
  Ref<TeaserInventoryManager> teaserInventoryManager;
  Ref<AudioSource> btnClickedSound;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

struct StorePack {
  static void Describe(Type<StorePack>& type);

  int Price = 0;    // coins
  int Stungun = 0;  // charges
  int Stealth = 0;  // uses of invisibility
};

/// The menu's panel that sells charges for the stun gun.
class StoreScript : public Component {
 public:
  static void Describe(Type<StoreScript>& type);

  /// Buys that pack.
  void OnStoreButtonPressed(int pType);
  void watchRewardedVideo();
  /// For a panel that was spawned over a stopped game: it destroys the object tagged "Store".
  void CloseStorePanel();

  void OnEnabled() override { ShowCharges(); }

  std::vector<StorePack> VGPPacks;
  /// Takes this panel's place when the coins are short.
  Ref<SceneObject> BuyCoinsPanel;
  Ref<Text> stunGunText;
  /// The coins have changed.
  Signal<> onStorePurchase;

 private:
  void ShowCharges();
  void RewardUser();
};

}  // namespace fm

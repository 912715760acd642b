#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fm {

class Text;
enum class MenuTab;

/// The strip with the coin and star balances, whose buttons open the store.
class MenuHeadeHandler : public Component {
 public:
  static void Describe(Type<MenuHeadeHandler>& type);

  void UpdateHeaderStats();
  void ShowCoinsMenu();
  void ShowStarsMenu();
  void ShowEnergyMenu();
  void BtnTapSound();
  void BackButtonPressed() { BtnTapSound(); }

  void OnEnabled() override { UpdateHeaderStats(); }

  Ref<Text> coinsText;
  Ref<Text> starsText;
  /// Begins its design events.
  std::string prefixString = "Menu";

 private:
  void OpenStore(MenuTab tab, std::string_view event);
};

}  // namespace fm

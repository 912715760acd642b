#pragma once

#include "core/ending/end_screen.h"

namespace fm {

class Text;

/// The win screen. Showing it is what records a level as won and pays for it.
class LevelComplete : public EndScreen {
 public:
  static void Describe(Type<LevelComplete>& type);

  /// After an episode's last level it leads to the menu.
  void OnNextPressed();
  void OnRetryPressed() override;
  /// Offers a video for the same coins again.
  void DoubleReward();

  void OnEnabled() override;

  Ref<SceneObject> innerPopup;
  Ref<SceneObject> playerCharacter, enemyCharacter;
  Ref<SceneObject> lowerBtns;
  Ref<SceneObject> FreeCoinButton;
  Ref<Text> rewardTxt, starsTxt;

 private:
  static void RecordWin();
  Routine ShowUiOneByOne();
  void OnRewardDouble();

  RoutineId countingCoins_{};
  bool isDoubled_ = false;
};

}  // namespace fm

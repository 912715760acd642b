/*
 * Books a won level the moment the screen is enabled, and lets the display catch up afterwards.
 * OnEnabled starts the staged layout, saves progress and coins through RecordWin, then starts the
 * counters, so the coin label only shows what is already paid. Each enabling pays, so the screen
 * must be enabled once per win. DoubleReward can add the same sum once more when its video reports
 * back.
 */
#include "core/ending/level_complete.h"

#include "characters/player/player_controller.h"
#include "characters/player/player_model_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_spawner.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

constexpr int kCoins = Constant::REWARDS::LEVELCOMPLETECOINS;
constexpr int kCoinsPerTick = 3;

// With total 10 and step 3 the label reads 0, 3, 6, 9, and the line after the loop sets the exact
// 10. The step must be above zero, or the loop would not end.
Routine CountUp(Ref<Text> label, int total, int step) {
  for (int count = 0; count <= total; count += step) {
    label->text = std::to_string(count);
    co_await Seconds(0.02f);
  }
  label->text = std::to_string(total);
}

void LogDoubling(std::string_view what) {
  Constant::LogDesignEvent(fmt::format("LevelComplete:RadForDoubleCoins:{}", what));
}

}  // namespace

REGISTER_COMPONENT(LevelComplete);

void LevelComplete::Describe(Type<LevelComplete>& type) {
  type.Base<EndScreen>();
  type.Field("innerPopup", &LevelComplete::innerPopup).Required();
  type.Field("playerCharacter", &LevelComplete::playerCharacter).Required();
  type.Field("enemyCharacter", &LevelComplete::enemyCharacter).Required();
  type.Field("lowerBtns", &LevelComplete::lowerBtns).Required();
  type.Field("FreeCoinButton", &LevelComplete::FreeCoinButton).Required();
  type.Field("rewardTxt", &LevelComplete::rewardTxt).Required();
  type.Field("starsTxt", &LevelComplete::starsTxt).Required();
  type.Action("OnNextPressed", &LevelComplete::OnNextPressed);
  type.Action("DoubleReward", &LevelComplete::DoubleReward);
}

void LevelComplete::OnEnabled() {
  const GameManager& hub = *GameManager::Instance;
  Start(ShowUiOneByOne());
  if (const auto& model = hub.playerController->playerModelController) model->Object().SetActive(false);
  hub.mhud->ToggleInventoryTrayCanvas(false);
  if (SceneObject* marker = Scenes().FindByTag("EnabledImg")) marker->SetActive(false);

  hub.levelSpawner->CheckForTutorialLevel();
  RecordWin();
  countingCoins_ = Start(CountUp(rewardTxt, kCoins, kCoinsPerTick));
  Start(CountUp(starsTxt, hub.STARS, 1));
  AdsHandler::Instance()->ShowCrossPromotion();
}

// highestOpen is read once, so both tests see the value from before this win. Winning level 2 with
// 2 as the highest unlocks multiplayer and opens 3; replaying level 1 with 4 open leaves the lock
// alone, but pays the coins again and saves 2 as the current level.
void LevelComplete::RecordWin() {
  const int highestOpen = PreferenceManager::getLevelLockingIndex();
  if (highestOpen == 2 && !PreferenceManager::GetMultiplayerUnlocked()) PreferenceManager::SetMultiplayerUnlocked();
  if (Constant::CurrLevel >= highestOpen) PreferenceManager::setLevelLockingIndex(highestOpen + 1);
  if (PreferenceManager::getKeyTutorialValue() == 0) PreferenceManager::setKeyTutorialValue(1);
  PreferenceManager::AddCoins(kCoins);
  PreferenceManager::setCurrentLevel(Constant::CurrLevel + 1);
}

Routine LevelComplete::ShowUiOneByOne() {
  innerPopup->SetActive(true);
  co_await Seconds(0.5f);
  LogDoubling(AdsManager::Instance()->IsRewardedAdReady() ? "rAdAvailable" : "rAdNotAvailable");
  FreeCoinButton->SetActive(false);
  playerCharacter->SetActive(true);
  enemyCharacter->SetActive(true);
  co_await Seconds(2);
  lowerBtns->SetActive(true);
  // Asked afresh, as an ad may have arrived or lapsed in the two seconds since the log entry.
  FreeCoinButton->SetActive(AdsManager::Instance()->IsRewardedAdReady());
}

void LevelComplete::DoubleReward() {
  LogDoubling("rAdDisplay");
  AdsHandler::Instance()->ShowRewardedVideo({this, &LevelComplete::OnRewardDouble});
}

void LevelComplete::OnRewardDouble() {
  // A second report pays nothing.
  if (std::exchange(isDoubled_, true)) return;
  LogDoubling("rAdDisplayed");
  LogDoubling("CoinsDoubled");
  PreferenceManager::AddCoins(kCoins);
  // The first count may still be running, and two routines would write to one label in turn.
  StopRoutine(countingCoins_);
  Start(CountUp(rewardTxt, 2 * kCoins, kCoinsPerTick));
  FreeCoinButton->SetActive(false);
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
}

void LevelComplete::OnNextPressed() {
  // With ten levels, level 9 moves on to 10, and level 10 goes to the menu with CurrLevel
  // unchanged.
  if (Constant::CurrLevel >= std::ssize(GameManager::Instance->levelSpawner->getLevels())) {
    OnHomePressed();
    return;
  }
  ++Constant::CurrLevel;
  LeaveForLoadingScene();
}

void LevelComplete::OnRetryPressed() {
  Constant::ReplayLevel = LevelSpawner::currentLevel;
  LeaveForLoadingScene();
}

}  // namespace fm

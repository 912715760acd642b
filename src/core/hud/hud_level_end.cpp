/*
 * Ends a level once, as a win or a fail, and runs the popups around that: revival, rating and
 * rewarded ads. ShowLevelWin and LevelFailed check HasLevelEnded and set their flag before
 * anything else, so whichever comes first shuts out the other. A win shows its screen at once,
 * while a fail waits for its delay and then shows a screen or reports to the match. A rewarded ad
 * leads back to RewardUser, which pays out the coins.
 */
#include "characters/routine/way_point_movement.h"
#include "core/ending/level_fail.h"
#include "core/game_manager.h"
#include "core/guidance/hint_manager.h"
#include "core/hud/hud.h"
#include "core/hud/rewarded_panel.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/utility/object_lists.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "front_end/widgets/page_link.h"
#include "front_end/widgets/toast.h"
#include "interaction/inventory/inventory_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "platform/platform.h"
#include "platform/services/addresses.h"
#include "platform/ui/canvas.h"

namespace fm {
namespace {

bool IsLevelToAskForRating(int level) { return level == 3 || level == 6 || level == 9; }

}  // namespace

void HUD::ShowLevelWin() {
  if (HasLevelEnded()) return;
  isLevelCompleted = true;
  neighborObj->SetActive(false);
  disableAssitant();
  ClearScreenForEnding();
  DisableControls();
  // With internet the category screen comes up, otherwise the plain one, going by the last answer
  // that CheckConnectivity stored.
  LevelWinScreenCamera->SetActive(true);
  (isInternetAvailableInGame ? LevelWinScreenWithCategory : LevelWinScreen)->SetActive(true);
  // Asks after levels 3, 6 and 9, until the rate button has been pressed once.
  if (!PreferenceManager::getHasRated() && IsLevelToAskForRating(Constant::CurrLevel)) rateUsPanel->SetActive(true);
}

void HUD::LevelFailed(float delay, LevelFailCase failCase) {
  if (HasLevelEnded()) return;
  // Set now and not when the screen appears: with a delay of 2, a win one second later is ignored.
  hasFailed_ = true;
  // The scheduled method takes no arguments, so the case waits in this member until
  // showLevelFailPopup reads it.
  failCase_ = failCase;
  disableAssitant();
  if (const auto& routine = GameManager::Instance->wayPointMovement) routine->SecondaryCamera->SetActive(false);
  if (CentralVariables::GAME_TYPE == gType::single) ClearScreenForEnding();
  Schedule(CentralVariables::isLocalMultiplayer ? &HUD::showLevelFailPopupMultiplayer : &HUD::showLevelFailPopup,
           delay);
}

// False during the delay of a fail, when HasLevelEnded is already true. The four screens are
// required fields, so none is tested for null.
bool HUD::IsEndScreenShown() const {
  return std::ranges::any_of(std::initializer_list<const SceneObject*>{LevelWinScreen, LevelWinScreenWithCategory,
                                                                       LevelFailScreen, LevelFailScreenWithCategory},
                             &SceneObject::IsActive);
}

// Shared by a win and a single-player fail. The stock inventory and the revive popup may be
// missing from a scene; the hint and inventory managers may not.
void HUD::ClearScreenForEnding() {
  const GameManager& hub = *GameManager::Instance;
  hub.hintManager->hintPanel->SetActive(false);
  if (hub.stockInventory) hub.stockInventory->Object().SetActive(false);
  if (revivePopup) revivePopup->SetActive(false);
  HideInstructionPanels();
  ToggleHudItems(false);
  ToggleInventoryTrayCanvas(false);
  JoyStick->SetActive(false);
  hub.inventoryManager->CheckForPersistentItemsOnLevelEnd();
}

void HUD::showLevelFailPopup() {
  for (const SceneObject* label : Scenes().FindAllByTag("CollectableCanvas")) {
    if (auto* canvas = label->Get<Canvas>()) canvas->SetEnabled(false);
  }
  SceneObject& screen = isInternetAvailableInGame ? *LevelFailScreenWithCategory : *LevelFailScreen;
  // The case is written before the screen is switched on, so it is already there when the screen
  // starts.
  if (auto* fail = screen.Get<LevelFail>()) fail->levelFailCase = failCase_;
  screen.SetActive(true);
}

// Without a running match this does nothing.
void HUD::showLevelFailPopupMultiplayer() {
  if (const auto& match = GameManagerMultiplayer::Instance)
    match->MissionComplete(MP_MODE::Neighbor, Mission_State::Caught);
}

// A revival is no longer offered once the level has been won or lost, even while the fail screen
// is still to come.
void HUD::ShowRevivePopup() {
  if (!HasLevelEnded()) revivePopup->SetActive(true);
}

void HUD::RateUsButtonPressed() {
  HideRateUsPanel();
  // Records the press, not an actual rating; ShowLevelWin will not ask again.
  PreferenceManager::setHasRated();
  OpenPage(Addresses::Get().StorePage());
}

void HUD::ShowRewardedPanel() { rewardedPanel_->Open(); }
void HUD::HideRewardedPanel() { rewardedPanel_->Close(); }
void HUD::EnableConfirmationPopUpForRAd() { rewardedPanel_->ConfirmationPopUpForRAd->SetActive(true); }
// Only hands over the callback: no coins are added until the ads handler calls RewardUser.
void HUD::ShowRewardedVideoEvent() { AdsHandler::Instance()->ShowRewardedVideo({this, &HUD::RewardUser}); }

void HUD::GameOverReward() {
  if (AdsManager::Instance()->IsRewardedAdReady()) {
    ShowRewardedVideoEvent();
  } else {
    // With no ad ready the offers are taken off the end screen, as they could not be honoured.
    SetAllActive(rewardedPanel_->endScreenOffers, false);
  }
}

void HUD::RewardUser() {
  Constant::LogDesignEvent("Gameplay:FreeCoinsReceived");
  PreferenceManager::AddCoins(Constant::RewardedforVid);
  // Fetches a new ad, so that another reward can be offered later.
  AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  Toast::Show(fmt::format("{} coins have been awarded to you.", Constant::RewardedforVid), 2);
}

}  // namespace fm

/*
 * Decides on each enable how a level's button looks, by comparing its index with the stored level
 * index, and runs the two ways of opening the next level early. Stars pay in one go, while videos
 * count down a number kept in PreferenceManager. Both ways end in Unlock, which stores the new
 * index and then has the buttons' common parent switched off and on, so that OnEnabled draws the
 * new state.
 */
#include "front_end/menu/level_screen.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/menu/main_menu.h"
#include "front_end/menu/menu_heade_handler.h"
#include "front_end/menu/stars_effect.h"
#include "front_end/store/store_menu.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

constexpr int kFirstEarlyUnlock = 3;
constexpr int kLevelThatOpensMatches = 3;
const Vec2 kStarsLandAbove{0, 20};

}  // namespace

REGISTER_COMPONENT(LevelScreen);
REGISTER_COMPONENT(ButtonLocStateManagement);

void LevelScreen::Describe(Type<LevelScreen>& type) {
  type.Field("index", &LevelScreen::index).AtLeast(1);
  type.Field("hiddenObj", &LevelScreen::hiddenObj).Required();
  type.Field("SelectionImage", &LevelScreen::SelectionImage).Required();
  type.Field("lockOverlay", &LevelScreen::lockOverlay).Required();
  type.Field("unlockByStarsBtn", &LevelScreen::unlockByStarsBtn).Required();
  type.Field("unlockByStarsPrice", &LevelScreen::unlockByStarsPrice).Required();
  type.Field("unlockByRads", &LevelScreen::unlockByRads).Required();
  type.Field("unlockByRadsCountText", &LevelScreen::unlockByRadsCountText).Required();
  type.Field("unlockByStarsCount", &LevelScreen::unlockByStarsCount).AtLeast(0);
  type.Field("unlockByRadsCount", &LevelScreen::unlockByRadsCount).AtLeast(1);
  type.Field("starsEffect", &LevelScreen::starsEffect).Required();
  type.Action("UnlockByStars", &LevelScreen::UnlockByStars);
  type.Action("WatchRadToUnlockLevel", &LevelScreen::WatchRadToUnlockLevel);
}

void LevelScreen::OnEnabled() {
  const int open = PreferenceManager::getLevelLockingIndex();
  // With the stored index at 4, only level 5 gets an offer. With it at 1, level 2 is next but lies
  // below the first early unlock, so it shows the plain lock.
  const bool offered = IsNextToOpen() && index >= kFirstEarlyUnlock;
  // A ready video takes precedence over stars, so at most one offer is visible. The choice is made
  // here and stands until the next enable.
  const bool byVideo = offered && AdsManager::Instance()->IsRewardedAdReady();
  unlockByRads->SetActive(byVideo);
  unlockByStarsBtn->SetActive(offered && !byVideo);
  lockOverlay->SetActive(index > open && !offered);
  if (index < open) {
    Object().Get<Image>()->picture = hiddenObj;
  } else if (index == open) {
    selection = &Scenes().Spawn(SelectionImage, {.parent = &Object()});
  } else {
    // Zero means that no countdown has begun, so only then is the full number written. A countdown
    // under way is kept: with 10 videos asked and 3 watched, the button comes back with 7. The
    // last video also leaves 0, but the level is the current one by then and does not reach this
    // branch.
    if (PreferenceManager::GetRadForUnlockLevel(index) == 0) {
      PreferenceManager::SetRadForUnlockLevel(index, unlockByRadsCount);
    }
    unlockByStarsPrice->text = std::to_string(unlockByStarsCount);
    WriteVideoCount();
  }
}

void LevelScreen::OnDisabled() {
  if (selection) selection->Destroy();
}

bool LevelScreen::IsNextToOpen() const { return index - 1 == PreferenceManager::getLevelLockingIndex(); }

// The index goes last: step "UnlockLevelByStars:Tap" on level 5 is logged as
// "Menu:UnlockLevelByStars:Tap:5".
void LevelScreen::LogEvent(std::string_view step) const {
  Constant::LogDesignEvent(fmt::format("Menu:{}:{}", step, index));
}

void LevelScreen::UnlockByStars() {
  // The button stays visible for the delay after a purchase. By then the stored index equals this
  // level's, so a second tap ends here and no stars are taken twice.
  if (!IsNextToOpen()) return;
  LogEvent("UnlockLevelByStars:Tap");
  if (PreferenceManager::CurrentStarsBalance() < unlockByStarsCount) {
    LogEvent("UnlockLevelByStars:NotEnoughStars");
    return StoreMenu::Instance->ShowStoreMenu(MenuTab::NOT_ENOUGH_STARS_MENU);
  }
  PreferenceManager::AddStars(-unlockByStarsCount);
  LogEvent("UnlockLevelByStars:Success");
  starsEffect->finalPosition = ScreenPositionOf(*unlockByStarsBtn) + kStarsLandAbove;
  starsEffect->Object().SetActive(true);
  // Both displays are looked up when needed and passed over if the scene has none. They come after
  // AddStars, so that they show the reduced balance.
  if (auto* header = Scenes().Find<MenuHeadeHandler>()) header->UpdateHeaderStats();
  if (auto* menu = Scenes().Find<MainMenu>()) menu->updateCoinsValue();
  Unlock(1);
}

void LevelScreen::WatchRadToUnlockLevel() {
  if (!IsNextToOpen() || PreferenceManager::GetRadForUnlockLevel(index) <= 0) return;
  LogEvent("UnlockLevelByRads:Tap");
  LogEvent("UnlockLevelByRads:DisplayRad");
  AdsHandler::Instance()->ShowRewardedVideo({this, &LevelScreen::RewardUser});
}

void LevelScreen::RewardAfterRad() {
  LogEvent("UnlockLevelByRads:DisplayedRad");
  // Each reward takes one off the stored count, and the level opens when it reaches zero. With 2
  // left, the first reward stores 1 and sees to the next video; the second stores 0 and unlocks.
  const int videosLeft = PreferenceManager::GetRadForUnlockLevel(index) - 1;
  PreferenceManager::SetRadForUnlockLevel(index, videosLeft);
  Log::Write(fmt::format("Videos left to open level {}: {}", index, videosLeft));
  WriteVideoCount();
  if (videosLeft == 0) {
    LogEvent("UnlockLevelByRads:Success");
    Unlock(0);
  } else if (!AdsManager::Instance()->IsRewardedAdReady()) {
    AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  }
}

void LevelScreen::Unlock(float showAfter) {
  PreferenceManager::setLevelLockingIndex(index);
  if (index == kLevelThatOpensMatches) {
    // The flag has to be set before the menu is asked to check it, as CheckMultiplayerUnlocked
    // returns at once while it is unset.
    PreferenceManager::SetMultiplayerUnlocked();
    if (auto* menu = Scenes().Find<MainMenu>()) menu->CheckMultiplayerUnlocked();
  }
  Start(ShowUnlocked(showAfter));
}

Routine LevelScreen::ShowUnlocked(float delay) {
  co_await Seconds(delay);
  // Every button of the screen takes its look anew.
  Object().Parent()->SetActive(false);
  // No wait lies between off and on, so the routine is not suspended while its own object, a child
  // of that parent, is inactive.
  Object().Parent()->SetActive(true);
}

void LevelScreen::WriteVideoCount() {
  unlockByRadsCountText->text = std::to_string(PreferenceManager::GetRadForUnlockLevel(index));
}

void ButtonLocStateManagement::Describe(Type<ButtonLocStateManagement>& type) {
  type.Field("index", &ButtonLocStateManagement::index).AtLeast(1);
  type.Field("label", &ButtonLocStateManagement::label).Required();
  type.Field("unlockedState", &ButtonLocStateManagement::unlockedState).Required();
}

void ButtonLocStateManagement::OnEnabled() {
  const int open = PreferenceManager::getLevelLockingIndex();
  // A locked level keeps the label and tick as the scene set them. With the stored index at 5,
  // level 4 gets the tick and a plain label, level 5 a bold label and no tick, and level 6 is left
  // alone.
  if (index > open) return;
  unlockedState->SetActive(index < open);
  label->color = {0, 0, 0, 1};
  label->bold = index == open;
}

}  // namespace fm

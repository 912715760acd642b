/*
 * Greets the visitor, then lets two coroutines run beside his taps: one counts idle seconds for
 * the taunts, the other the time limit. The way out is a background load of either an episode or
 * the main menu. The static lock `isItemApplying` is shared with the prop bar: here it holds back
 * the taunts, and once the time is over it stays set. When the limit begins depends on the visit:
 * after the greeting for a returning visitor, after the tutorial for a new one.
 */
#include "teaser/scene/teaser_mode_ui_controller.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/rewards/global_inventory.h"
#include "front_end/wheel/fortune_wheel.h"
#include "platform/audio/audio_system.h"
#include "platform/platform.h"
#include "platform/ui/text.h"
#include "teaser/stock/teaser_inventory_manager.h"
#include "teaser/stock/teaser_store_manager.h"
#include "teaser/teacher/teaser_animation_controller.h"
#include "teaser/teacher/teaser_dialogue_player.h"

namespace fm {
namespace {

constexpr float kTimeLimit = 60;  // seconds
constexpr int kYawnAt = 10;       // idle seconds
constexpr int kKnockAfter = 18;   // idle seconds
constexpr int kKnockLine = 3;

}  // namespace

REGISTER_COMPONENT(TeaserModeUIController);

void TeaserModeUIController::Describe(Type<TeaserModeUIController>& type) {
  using T = TeaserModeUIController;
  // Adds the fields and actions of the prop bar, which are defined apart from these. The sizes of
  // its lists are tested in `OnCheck`.
  DescribeBar(type);
  type.Field("teaserInventoryManager", &T::teaserInventoryManager).Required();
  type.Field("teaserAnimationController", &T::teaserAnimationController).Required();
  type.Field("fortuneWheel", &T::fortuneWheel).Required();
  type.Field("yawnDialogues", &T::yawnDialogues);
  type.Field("newVisitor", &T::newVisitor).Required();
  type.Field("backagain", &T::backagain).Required();
  type.Field("timeIsOver", &T::timeIsOver);
  type.Field("Neighbour", &T::Neighbour).Required();
  type.Field("WaitingBG", &T::WaitingBG).Required();
  type.Field("StorePanel", &T::StorePanel).Required();
  type.Field("storyBoard", &T::storyBoard).Required();
  type.Field("timeOverPopup", &T::timeOverPopup).Required();
  type.Field("Tutorial", &T::Tutorial).Required();
  type.Field("goBackConfirmationpopup", &T::goBackConfirmationpopup).Required();
  type.Field("lastLevels", &T::lastLevels);
  type.Field("onGreetingOver", &T::onGreetingOver);
  type.Action("StartTimeOutRoutine", &T::StartTimeOutRoutine);
  type.Action("ShowTimeOverPopup", &T::ShowTimeOverPopup);
  type.Action("GoIntoGameplay", &T::GoIntoGameplay);
  type.Action("ReturnToMainMenu", &T::ReturnToMainMenu);
  type.Action("ShowGoBackPopup", &T::ShowGoBackPopup);
  type.Action("HideGoBackPopup", &T::HideGoBackPopup);
  type.Action("ButtonSound", &T::ButtonSound);
}

// The lists by slot must be equally long, while the labels skip the free props: seven slots need
// seven buttons but five labels.
void TeaserModeUIController::OnCheck() const {
  const size_t slots = ObjectsToTease.size();
  Require(barButtons.size() == slots && selectedImages.size() == slots && objectSelectSounds.size() == slots &&
              Quantity.size() + kFreeProps == slots,
          "every prop needs a button, a highlight and a sound, and every stocked one a label");
  // The knock reads index 3 directly, so a list of three would be read past its end.
  Require(std::ssize(yawnDialogues) > kKnockLine, "yawnDialogues needs at least four lines");
}

void TeaserModeUIController::OnStarted() {
  // The lock is static and a visit that ran out of time leaves it set, so a new visit has to clear
  // it.
  isItemApplying = false;
  GlobalInventory::onPropsChanged.Add(this, &TeaserModeUIController::OnPropsRewarded);
  Greet();
  if (PreferenceManager::GetFunctionStatus("FirstTimeGiftPopUpShown") == 0) {
    PreferenceManager::SetFunctionPerformed("FirstTimeGiftPopUpShown", 1);
  }
  // The inventory fills its lists in its own `OnStarted`, which may come after this one; a second
  // later the labels find them ready.
  Schedule(&TeaserModeUIController::FillQuantities, 1);
  Start(CheckNoInput());
  AdsHandler::Instance()->loadCrossPromotion();
}

void TeaserModeUIController::Greet() {
  // Read once, before the flag is cleared below, because the greeting, the tutorial and the
  // scheduling must all follow the same answer.
  const bool firstVisit = PreferenceManager::GetTeaserModeFirstEntry();
  const Sound& greeting = firstVisit ? newVisitor : backagain;
  Tutorial->SetActive(firstVisit);
  Act(TeaserModeAnimations::SeeingNails, greeting);
  if (firstVisit) PreferenceManager::SetTeaserModeFirstEntry(0);
  // On a first visit the lesson comes first, and the sixty seconds wait for its end (`TutorialOver`).
  if (!firstVisit) Schedule([this] { onGreetingOver.Raise(); }, Audio().LengthOf(greeting));
}

void TeaserModeUIController::Act(TeaserModeAnimations state, const Sound& line) const {
  TeaserDialoguePlayer::Say(line);
  teaserAnimationController->PlaySpecificAnimation(state);
}

// Looks once a second and counts up at the end of each pass. From a count of 0 the yawn comes on
// the 11th pass, when the count is 10, and the knock on the 20th, when it is 19; then the round
// starts again.
Routine TeaserModeUIController::CheckNoInput() {
  for (;;) {
    co_await Seconds(1);
    // Skips the increment too, so the count stands still while the wheel is open.
    if (fortuneWheel->IsOpen()) continue;
    // An exact match gives one yawn a round. If the lock is set in that second, the yawn is left
    // out, whereas the knock, tested with "greater than", comes as soon as the lock is gone.
    if (!isItemApplying && timeForCheckNoInput == kYawnAt) {
      Act(TeaserModeAnimations::Yawn, yawnDialogues[Random().Int(0, static_cast<int>(yawnDialogues.size()) - 1)]);
    } else if (!isItemApplying && timeForCheckNoInput > kKnockAfter) {
      // The increment below turns this into 0.
      timeForCheckNoInput = -1;
      Act(TeaserModeAnimations::Knock, yawnDialogues[kKnockLine]);
    }
    ++timeForCheckNoInput;
  }
}

bool TeaserModeUIController::TutorialStartsTimeLimit() { return PreferenceManager::getLevelLockingIndex() <= 2; }

// A newcomer further on in the game has paid for his visit as well: the scene's binding starts his limit, so that
// no second of it goes by while he is being taught.
void TeaserModeUIController::TutorialOver() {
  // One or the other, never both: each call of `StartTimeOutRoutine` starts another coroutine
  // without looking for a running one, so two calls would count two limits.
  if (TutorialStartsTimeLimit()) return StartTimeOutRoutine();
  onGreetingOver.Raise();
}

Routine TeaserModeUIController::CheckTimeOut() {
  Log::Write("CheckingTime");
  co_await Seconds(kTimeLimit);
  // Closed through `GoBack`, not merely hidden, because that also stores the stock and starts the
  // clock. An active store would set the clock to 0 again in every frame.
  if (StorePanel->IsActive()) StorePanel->Get<TeaserStoreManager>()->GoBack();  // opened in this very frame
  Log::Write("TimeOver");
  Act(TeaserModeAnimations::YourTimeIsOver, timeIsOver);
  ShowTimeOverPopup();
}

// `isTimeOver_` makes the lock final, since `Unlock` copies it into `isItemApplying`. If a prop
// locks for five seconds at second 58, its `ResetValues` at second 63 leaves the lock set.
void TeaserModeUIController::ShowTimeOverPopup() {
  isTimeOver_ = isItemApplying = true;
  Tutorial->SetActive(false);
  timeOverPopup->SetActive(true);
}

void TeaserModeUIController::GoIntoGameplay() {
  timeOverPopup->SetActive(false);
  // On the first game this call only shows the storyboard and records that it did; the loading is
  // left to the next call.
  if (PreferenceManager::GetIsGamePlayedFirstTime()) {
    storyBoard->SetActive(true);  // its last button comes back here
    PreferenceManager::SetIsGamePlayedFirstTime();
    return;
  }
  WaitingBG->SetActive(true);
  Log::Write("Scene is Loading Now.");
  Scenes().LoadInBackground(Constant::SCENE::OfEpisode(Constant::CurrEP));
  // Episodes count from 1 and the array from 0. The cap matters once an episode is finished: with
  // a last level of 5 and a locking index of 6, level 5 is played.
  Constant::CurrLevel = std::min(PreferenceManager::getLevelLockingIndex(), lastLevels.at(Constant::CurrEP - 1));
}

void TeaserModeUIController::ReturnToMainMenu() {
  // `ShowGoBackPopup` has stopped the clock, and it would otherwise still stand while the menu
  // loads.
  Clock().SetScale(1);
  goBackConfirmationpopup->SetActive(false);
  Constant::LogDesignEvent("TeaserMode:BackToMainMenu");
  Neighbour->SetActive(false);
  WaitingBG->SetActive(true);
  Scenes().LoadInBackground(Constant::SCENE::MAIN_MENU);
}

void TeaserModeUIController::ShowGoBackPopup() {
  Clock().SetScale(0);
  goBackConfirmationpopup->SetActive(true);
}

// The counterpart of `ShowGoBackPopup`; whatever else closes the popup has to restore the clock
// too, as `ReturnToMainMenu` does.
void TeaserModeUIController::HideGoBackPopup() {
  Clock().SetScale(1);
  ButtonSound();
  goBackConfirmationpopup->SetActive(false);
}

void TeaserModeUIController::ButtonSound() { SoundManager::Click(); }

// The storyboard, the tutorial and the fortune wheel do not count as popups here.
bool TeaserModeUIController::IsPopupShown() const {
  return StorePanel->IsActive() || timeOverPopup->IsActive() || goBackConfirmationpopup->IsActive();
}

}  // namespace fm

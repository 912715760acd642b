/*
 * Runs the hint panel, from opening it to paying stars for a hint and buying or using the item
 * that the hint names. Constant::HintCount picks the step on offer and hintIndex the next hint in
 * it; ShowHintPanel moves the offer on when the instructions have passed that step. A reveal goes
 * from RevealHint through Reveal to ShowRevealed, which takes the stars, fills a row and sets
 * oldHint_. The item buttons then work from oldHint_. Closing, buying and using all end in
 * ReturnToPlay, which gives back the controls that ShowHintPanel took.
 */
#include "core/guidance/hint_manager.h"

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/guidance/hint_blinking.h"
#include "core/guidance/hint_rows.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/store/store_menu.h"
#include "front_end/widgets/toast.h"
#include "interaction/inventory/inventory_list.h"
#include "interaction/inventory/inventory_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

// Seconds.
constexpr float kRevealTime = 0.8f;
constexpr float kTutorialReadingTime = 6;
constexpr float kToastTime = 1.5f;

// The hub must exist when this is called. OnDisabled can't count on that, so it looks at the
// instance itself.
GameManager& Hub() { return *GameManager::Instance; }

}  // namespace

REGISTER_COMPONENT(HintManager);

void HintManager::Describe(Type<HintManager>& type) {
  type.Field("contexualHints", &HintManager::contexualHints);
  type.Field("hintPanel", &HintManager::hintPanel).Required();
  type.Field("rows", &HintManager::rows).Required();
  type.Field("revealHintBtn", &HintManager::revealHintBtn).Required();
  type.Field("revealCost", &HintManager::revealCost).Required();
  type.Field("closeBtn", &HintManager::closeBtn).Required();
  type.Field("instantBuyBtn", &HintManager::instantBuyBtn).Required();
  type.Field("instantUseBtn", &HintManager::instantUseBtn).Required();
  type.Field("itemThumbnail", &HintManager::itemThumbnail).Required();
  type.Field("UseitemThumbnail", &HintManager::UseitemThumbnail).Required();
  type.Field("costOfItemTOPurchase", &HintManager::costOfItemTOPurchase).Required();
  type.Field("totalStarsCount", &HintManager::totalStarsCount).Required();
  type.Field("buyStars", &HintManager::buyStars).Required();
  type.Field("freeStars", &HintManager::freeStars).Required();
  type.Field("starsAnimation", &HintManager::starsAnimation).Required();
  type.Field("RevealHintSound", &HintManager::RevealHintSound);
  type.Field("hintIndex", &HintManager::hintIndex);
  type.Action("ShowHintPanel", &HintManager::ShowHintPanel);
  type.Action("HideHintPanel", &HintManager::HideHintPanel);
  type.Action("RevealHint", &HintManager::RevealHint);
  type.Action("BuyInstantItem", &HintManager::BuyInstantItem);
  type.Action("UseInstantItem", &HintManager::UseInstantItem);
  type.Action("BuyStars", &HintManager::BuyStars);
  type.Action("GetFreeStars", &HintManager::GetFreeStars);
}

// The result points into contexualHints, so it holds only until that list is replaced. A step past
// the end of the list has no hints: with 3 entries, a HintCount of 3 gives null.
const Hint* HintManager::GetHintToReveal() const {
  if (Constant::HintCount >= std::ssize(contexualHints)) return nullptr;
  const std::vector<Hint>& hints = contexualHints[Constant::HintCount].hints;
  return hintIndex < std::ssize(hints) ? &hints[hintIndex] : nullptr;
}

void HintManager::ShowHintPanel() {
  LogHintEvent("Gameplay:Tap:HintButton");
  UpdateStarsCount();
  if (TutorialsHandler* tutorials = TutorialsHandler::instance) {
    if (tutorials->CurrentTutorialIs(TutorialType::HINT_TUTORIAL)) {
      freeStars->SetActive(false);
      buyStars->SetActive(false);
    }
    tutorials->HintTutorialStartHandling();
  } else {
    freeStars->SetActive(true);
    buyStars->SetActive(true);
  }

  // The offer only moves forwards here. With HintCount at 1 and the instructions at 3 it jumps to
  // 3, and the hints of step 2 are passed over; if the instructions then go back to 2, it stays at
  // 3. The index, the newest hint and the filled rows all belong to one step, so they are cleared
  // together.
  if (Constant::HintCount < Constant::InstructionsCount) {
    Constant::HintCount = Constant::InstructionsCount;
    hintIndex = 0;
    oldHint_.reset();
    rows->ResetAllHintSlots();
  }
  Hub().playerController->StopPlayerMovementRotation();
  // Both checks must follow the reset above, or the buttons would still offer the item and the
  // price of the earlier step.
  CheckBuyItemInstantBtnStatus();
  CheckRevealHintBtnStatus();
  Hub().mhud->ToggleInventoryTrayCanvas(false);
  hintPanel->SetActive(true);
}

void HintManager::HideHintPanel() {
  // A call still pending from ShowRevealed would otherwise move the tutorial on after the panel
  // has closed.
  CancelCall(&HintManager::nextTut);
  ReturnToPlay();
  // The newest hint takes the place of the instruction in the line until something else is written
  // there. If nothing was revealed for this step, the line stays as it was.
  if (oldHint_) Hub().mhud->instructionManager->ChangeInstructionText(oldHint_->hint);
  const TutorialType step = TutorialsHandler::Current();
  // Closing completes the tutorial from either step after the reveal, so a player who closes
  // before the reading time is up finishes it too.
  if (step == TutorialType::USE_HINT_TUTORIAL || step == TutorialType::CLOSE_HINT_TUTORIAL) {
    TutorialsHandler::instance->CompleteCurrentTutorials();
  }
}

void HintManager::ReturnToPlay() {
  Hub().playerController->ResumePlayerMovementRotation();
  Hub().mhud->JoyStick->SetActive(true);
  Hub().mhud->ToggleInventoryTrayCanvas(true);
  hintPanel->SetActive(false);
}

void HintManager::OnFrame() {
  // While the store is open, the back key is left to it and the panel stays.
  if (!Input().WasBackPressed() || !IsOpen() || StoreMenu::IsOpen()) return;
  if (TutorialsHandler::Current() != TutorialType::NONE) return;
  Input().Consume(Key::Escape);  // or the hub would pause the game that this gives back
  HideHintPanel();
}

void HintManager::OnDisabled() {
  const Ref<GameManager>& hub = GameManager::Instance;
  // The hub, the hud or the joystick may be gone before this object is, so each is checked before
  // use.
  if (hub && hub->mhud && hub->mhud->JoyStick) hub->mhud->JoyStick->SetActive(true);
}

void HintManager::RevealHint() {
  // A tap while a reveal is still running does nothing, so quick taps can't pay for one hint
  // twice.
  if (!IsRoutineRunning(revealing_)) revealing_ = Start(Reveal());
}

// Checks first and pays last: the stars are only taken in ShowRevealed, after the animation. If
// the offer has changed by then, the routine ends with no stars taken and no row filled.
Routine HintManager::Reveal() {
  co_await NextFrame();
  LogHintEvent("HintPopup:HintReveal:Tap");
  const Hint* hint = GetHintToReveal();
  // The row is checked as well as the hint, because HintRows::Show needs a free one.
  if (!hint || !rows->HasFreeRow()) co_return;
  // A balance equal to the cost is enough: 3 stars buy a hint that costs 3.
  if (PreferenceManager::CurrentStarsBalance() < hint->costToReveal) {
    LogHintEvent("HintPopup:HintReveal:NotEnoughStars");
    StoreMenu::Instance->ShowStoreMenu(MenuTab::NOT_ENOUGH_STARS_MENU);
    co_return;
  }
  if (RevealHintSound) RevealHintSound->Play();
  starsAnimation->SetActive(true);
  co_await Seconds(kRevealTime);
  starsAnimation->SetActive(false);
  // The panel may have been opened anew on a later step meanwhile.
  if (hint == GetHintToReveal()) ShowRevealed(*hint);
}

void HintManager::ShowRevealed(const Hint& hint) {
  if (auto* blinking = Hub().mhud->hintsBtn->Object().Get<HintBlinking>()) blinking->ResetHintBlinking();
  // This is logged before hintIndex goes up, so it carries the same number as the tap that led to
  // it.
  LogHintEvent("HintPopup:HintReveal:Success");
  PreferenceManager::AddStars(-hint.costToReveal);
  UpdateStarsCount();
  rows->Show(hint.hint);
  // This is a copy, so the item buttons and the instruction line don't depend on contexualHints
  // staying as it is.
  oldHint_ = hint;
  ++hintIndex;
  // These need the new oldHint_ and hintIndex: the first offers the item of the hint just shown,
  // the second the price of the next one.
  CheckBuyItemInstantBtnStatus();
  CheckRevealHintBtnStatus();
  if (TutorialsHandler::Current() == TutorialType::REVEAL_HINT_TUTORIAL) {
    TutorialsHandler::instance->MoveOnTo(TutorialType::USE_HINT_TUTORIAL);
    Schedule(&HintManager::nextTut, kTutorialReadingTime);
  }
}

void HintManager::nextTut() {
  if (Object().IsActive() && TutorialsHandler::instance)
    TutorialsHandler::instance->MoveOnTo(TutorialType::CLOSE_HINT_TUTORIAL);
}

// A hint is on offer only while a row is free, so a step with more hints than rows stops offering
// them once the rows are full. The price is hidden through its parent, along with whatever else
// stands there.
void HintManager::CheckRevealHintBtnStatus() {
  const Hint* hint = rows->HasFreeRow() ? GetHintToReveal() : nullptr;
  revealHintBtn->usable = hint != nullptr;
  revealCost->Object().Parent()->SetActive(hint != nullptr);
  if (hint) revealCost->text = std::to_string(hint->costToReveal);
}

// Shows at most one of the two buttons: use if the item is in stock, buy if it is not, and neither
// if the newest hint offers no item.
void HintManager::CheckBuyItemInstantBtnStatus() {
  const InventoryItem* item =
      oldHint_ && oldHint_->hasBuyOption ? InventoryList::instance->GetItem(oldHint_->itemToPurchase) : nullptr;
  const bool isOwned = item && PreferenceManager::HasItemInStock(item->itemName);
  instantBuyBtn->SetActive(item && !isOwned);
  instantUseBtn->SetActive(isOwned);
  if (!item) return;
  itemThumbnail->picture = UseitemThumbnail->picture = item->itemTrayImage;
  costOfItemTOPurchase->text = std::to_string(item->price);
}

// The price and the room in the inventory are both checked before anything changes, so a purchase
// that can't go through costs nothing and leaves the panel open.
void HintManager::BuyInstantItem() {
  const InventoryItem* item = oldHint_ ? InventoryList::instance->GetItem(oldHint_->itemToPurchase) : nullptr;
  if (!item) return;
  if (PreferenceManager::GetCurrentBalance() < item->price) {
    StoreMenu::Instance->SpawnCoinsMenu();
    return;
  }
  if (Hub().inventoryManager->IsInventoryFull()) return;
  // The piece that is bought passes through the stock, whose count so stays true.
  PreferenceManager::SetItemCountInStock(item->itemName, PreferenceManager::GetItemCount(item->itemName) + 1);
  Hub().inventoryManager->GetItemFromStock(item->itemName);
  PreferenceManager::AddCoins(-item->price);
  // The default of -100 fails this test, so such a hint leaves the instruction step alone; a value
  // of 4 moves on to step 4.
  if (oldHint_->contextIndex > 0) Hub().mhud->instructionManager->ShowNextInstruction(oldHint_->contextIndex);
  LogHintEvent("HintPopup:HintReveal:ItemPurchased:" + NameOf(item->itemName));
  instantBuyBtn->SetActive(false);
  // This skips HideHintPanel, which would write the hint over the instruction just shown.
  ReturnToPlay();
}

void HintManager::UseInstantItem() {
  // The stock is asked again at the press, since the button only shows what was true at the last
  // check.
  if (!oldHint_ || !PreferenceManager::HasItemInStock(oldHint_->itemToPurchase)) return;
  Hub().inventoryManager->GetItemFromStock(oldHint_->itemToPurchase);
  instantUseBtn->SetActive(false);
  ReturnToPlay();
}

void HintManager::BuyStars() {
  Constant::LogDesignEvent("HintPopup:Tap:BuyStars");
  StoreMenu::Instance->ShowStoreMenu(MenuTab::STARS_MENU);
}

void HintManager::GetFreeStars() {
  Constant::LogDesignEvent("HintPopup:FreeStar:Tap");
  if (AdsManager::Instance()->IsRewardedAdReady()) {
    Constant::LogDesignEvent("HintPopup:FreeStar:DisplayRad");
    // The star is not given here but in RewardAfterRad, which is handed over as the callback.
    AdsHandler::Instance()->ShowRewardedVideo({this, &HintManager::RewardAfterRad});
  } else {
    Constant::LogDesignEvent("HintPopup:FreeStar:rAdNotLoaded");
    Toast::Show("Rewarded video is not loaded.", kToastTime);
  }
}

void HintManager::RewardAfterRad() {
  // Asks for the next video unless one is ready, so that the button can be used again.
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  PreferenceManager::AddStars(Constant::Rewarded_StarforVid);
  Constant::LogDesignEvent("HintPopup:FreeStar:rAdDisplayed");
  Constant::LogDesignEvent("HintPopup:FreeStar:1StarRecieved");
  Toast::Show("1 star has been awarded to you.", kToastTime);
  UpdateStarsCount();
}

// The balance stands both in the hud and on the panel, so the two are set together.
void HintManager::UpdateStarsCount() {
  Hub().mhud->UpdateStarsText();
  totalStarsCount->text = std::to_string(PreferenceManager::CurrentStarsBalance());
}

void HintManager::LogHintEvent(std::string_view what) const {
  // On level 3 with nothing revealed yet, a tap is logged as
  // "HintPopup:HintReveal:Tap:Level3_Hint0".
  Constant::LogDesignEvent(fmt::format("{}:Level{}_Hint{}", what, Constant::CurrLevel, hintIndex));
}

}  // namespace fm

/*
 * Runs a prize wheel from popup to payout. A spin draws its slot from the odds for the current
 * spin number, turns the wheel so that this slot ends under the needle, and pays the prize when
 * the turning time is over. Two flags, `isWheelSpinning` and `isResultShown_`, hold back a new
 * spin until the result has been claimed or the popup closed. The card and the child beside the
 * wheel are moved by PrizeDisplay, which is told when to bring, celebrate and remove the prize. In
 * the teaser, a gift box drops in once a rewarded video is at hand.
 */
#include "front_end/wheel/fortune_wheel.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/rewards/global_inventory.h"
#include "front_end/wheel/fortune_wheel_parts.h"
#include "front_end/wheel/prize_display.h"
#include "front_end/widgets/toast.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"

namespace fm {

namespace {

constexpr int kSlotCount = 8;
constexpr int kSlotDegrees = 360 / kSlotCount;
constexpr int kOddsLists = 10;
constexpr int kPictureOffset = 15;  // degrees
// Times both the turning and the wait for OnSpinEnd, so the result is not announced while the
// wheel still has some way to go.
constexpr float kSpinSeconds = 15;

bool InTeaser() { return Scenes().ActiveScene() == Constant::SCENE::GAMEPLAY_TEASERMODE; }

// A negative stored count stands for a free spin that is still to be had.
bool HasFreeSpin() { return PreferenceManager::GetSpinCount() < 0; }

/// Of the spin that is under way, which is stored with its prize: a game that ends meanwhile keeps its free spin.
int SpinNumber() { return HasFreeSpin() ? 2 : PreferenceManager::GetSpinCount(); }

void LogInScene(std::string_view event) {
  Constant::LogDesignEvent(fmt::format("{}:FortuneWheel:{}", InTeaser() ? "TeaserMode" : "MainMenu", event));
}

}  // namespace

REGISTER_COMPONENT(FortuneWheel);

void Probabilty::Describe(Type<Probabilty>& type) {
  type.Field("indexesForResults", &Probabilty::indexesForResults).Required();
}

void FortuneWheel::Describe(Type<FortuneWheel>& type) {
  type.Field("rewards", &FortuneWheel::rewards);
  type.Field("fortuneWheelSlots", &FortuneWheel::fortuneWheelSlots);
  type.Field("wheelSpinProbability", &FortuneWheel::wheelSpinProbability);
  type.Field("fortuneWheel", &FortuneWheel::fortuneWheel).Required();
  type.Field("fortuneWheelPopup", &FortuneWheel::fortuneWheelPopup).Required();
  type.Field("freeSpinBtn", &FortuneWheel::freeSpinBtn).Required();
  type.Field("watchVideoAndSpinBtn", &FortuneWheel::watchVideoAndSpinBtn).Required();
  type.Field("backBtn", &FortuneWheel::backBtn).Required();
  type.Field("prize", &FortuneWheel::prize).Required();
  type.Field("giftBoxInTeaserMode", &FortuneWheel::giftBoxInTeaserMode);
  type.Field("menuBgSound", &FortuneWheel::menuBgSound);
  type.Field("onHidden", &FortuneWheel::onHidden);
  type.Field("isWheelSpinning", &FortuneWheel::isWheelSpinning);
  type.Field("index", &FortuneWheel::index);
  type.Action("ShowFortuneWheel", &FortuneWheel::ShowFortuneWheel);
  type.Action("HideFortuneWheel", &FortuneWheel::HideFortuneWheel);
  type.Action("Spin", &FortuneWheel::Spin);
  type.Action("WatchVideoForSpin", &FortuneWheel::WatchVideoForSpin);
  type.Action("ClaimReward", &FortuneWheel::ClaimReward);
}

// OnCreated, OnFixedStep and GetAngle index these lists without a check of their own, so sizes and
// slot numbers are settled here.
void FortuneWheel::OnCheck() const {
  Require(rewards.size() == kSlotCount && fortuneWheelSlots.size() == kSlotCount, "it needs eight rewards and slots");
  Require(wheelSpinProbability.size() == kOddsLists, "it needs ten lists of odds");
  for (const Probabilty& odds : wheelSpinProbability) {
    for (const int slot : odds.indexesForResults) Require(slot >= 1 && slot <= kSlotCount, "slots count from 1 to 8");
  }
}

void FortuneWheel::OnCreated() {
  if (!PreferenceManager::GetTeaserModeFirstEntry()) CheckFortuneWheelInTeaserMode();
  for (int slot = 0; slot < kSlotCount; ++slot) fortuneWheelSlots[slot]->Show(rewards[slot]);
}

void FortuneWheel::OnFrame() {
  if (!IsOpen() || !Input().WasBackPressed()) return;
  Input().Consume(Key::Escape);  // also while it turns, or the screen beneath would take the key
  // Leaving with an unclaimed result loses nothing, because OnSpinEnd has already paid it.
  if (!isWheelSpinning) HideFortuneWheel();
}

void FortuneWheel::OnFixedStep() {
  if (!isWheelSpinning) return;
  // The picture turns over 15 degrees after a slot's edge has passed the needle; the division truncates toward zero.
  const int angle = static_cast<int>(fortuneWheel->LocalEuler().z);
  // With slot 2 drawn, the wheel rests at 337.5 degrees: (337 - 15) / 45 is 7, and 8 - 7 gives
  // entry 1, the second reward. At 10 degrees, -5 / 45 is 0, and the modulo turns 8 into entry 0.
  const int underNeedle = (kSlotCount - (angle - kPictureOffset) / kSlotDegrees) % kSlotCount;
  prize->rewardThumbnail->picture = rewards[underNeedle].rewardThumbnail;
}

void FortuneWheel::ShowFortuneWheel() {
  if (menuBgSound) menuBgSound->mute = true;
  // Starts at minus one so that the first spin counts as 0 repeats in the event sent on closing.
  continuousSpin = -1;
  LogInScene("Tap");
  Constant::LogDesignEvent("FortuneWheel:Show");
  freeSpinBtn->SetActive(HasFreeSpin());
  watchVideoAndSpinBtn->SetActive(!HasFreeSpin());
  fortuneWheelPopup->SetActive(true);
}

void FortuneWheel::HideFortuneWheel() {
  SoundManager::Click();
  if (menuBgSound) menuBgSound->mute = false;
  onHidden.Raise();
  Constant::LogDesignEvent(fmt::format("FortuneWheel:Back:AgainSpinCount:{}", continuousSpin));
  // Ends a MakeReady that is still under way before the prize is reset, or it could go on to move
  // the card and the child afterwards.
  StopRoutines();
  isResultShown_ = false;
  fortuneWheelPopup->SetActive(false);
  prize->Reset();
}

void FortuneWheel::WatchVideoForSpin() {
  if (IsBusy()) return;
  Constant::LogDesignEvent("FortuneWheel:WatchVideoForSpin");
  HideGiftBox();
  if (!AdsManager::Instance()->IsRewardedAdReady()) {
    Constant::LogDesignEvent("FortuneWheel:rAdNotLoaded");
    return Toast::Show("Rewarded video is not available", 1.5f);
  }
  Constant::LogDesignEvent("FortuneWheel:rAdDisplay");
  // Spin runs later, as the callback, and therefore tests IsBusy() again for itself.
  AdsHandler::Instance()->ShowRewardedVideo({this, &FortuneWheel::Spin});
}

void FortuneWheel::Spin() {
  if (IsBusy()) return;
  isWheelSpinning = true;
  ++continuousSpin;
  if (HasFreeSpin()) {
    LogInScene("FreeSpin");
    HideGiftBox();
  } else {
    Constant::LogDesignEvent("FortuneWheel:rAdDisplayed");
    Constant::LogDesignEvent("FortuneWheel:SpinStart:LoadrAd");
    // The next video is requested while the wheel turns, to have it ready for the spin after this
    // one.
    AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  }

  StopRoutines();
  prize->BringCard();
  for (const Ref<FortuneWheelSlot>& slot : fortuneWheelSlots) slot->selectedImage->SetActive(false);
  // OnSpinEnd brings back the back button and MakeReady the video button. The free one stays away
  // until ShowFortuneWheel decides between the two again.
  for (SceneObject* button : {backBtn, freeSpinBtn, watchVideoAndSpinBtn}) button->SetActive(false);
  Tweens().RotateTo(*fortuneWheel, {0, 0, GetAngle()}, {.time = kSpinSeconds, .ease = Ease::OutCubic, .local = true});
  Schedule(&FortuneWheel::OnSpinEnd, kSpinSeconds);
}

float FortuneWheel::GetAngle() {
  // A free spin is number 2 and so takes the second list. A count of 0 takes the first, and counts
  // above ten stay with the last.
  const int list = std::clamp(SpinNumber(), 1, kOddsLists) - 1;
  index = Random().Pick(wheelSpinProbability[list].indexesForResults);
  const int turns = Random().Int(10, 20);
  // Whole turns do not change where the wheel stops, and the half slot keeps the needle away from
  // the edges. Slot 3 with 12 turns gives 4320 - 90 + 22.5 = 4252.5 degrees, which comes to rest
  // at 292.5.
  return static_cast<float>(360 * turns - kSlotDegrees * (index - 1)) + kSlotDegrees / 2.0f;
}

void FortuneWheel::OnSpinEnd() {
  const RewardItem& reward = rewards.at(index - 1);
  // Read before the stored count is updated, since SpinNumber() depends on that count; the event
  // and the update then use the number by which the odds were chosen.
  const int spins = SpinNumber();
  backBtn->SetActive(true);
  isWheelSpinning = false;
  isResultShown_ = true;
  prize->Celebrate(reward.rewardQuantity);
  Constant::LogDesignEvent(fmt::format("FortuneWheel:SpinEnd:Reward_{}", reward.rewardQuantity));
  Constant::LogDesignEvent(fmt::format("FortuneWheel:AttempCount:{}:Reward_{}", spins, reward.rewardQuantity));
  PreferenceManager::UpdateSpinCount(spins);
  fortuneWheelSlots.at(index - 1)->selectedImage->SetActive(true);
  GlobalInventory::MergeRewardInInventory(reward);
}

void FortuneWheel::ClaimReward() {
  if (!isResultShown_) return;
  // Cleared first, so a second tap on the claim button does nothing.
  isResultShown_ = false;
  Constant::LogDesignEvent(fmt::format("FortuneWheel:ClaimReward:{}", rewards.at(index - 1).rewardQuantity));
  Start(MakeReady());
}

Routine FortuneWheel::MakeReady() {
  co_await prize->TakeCardAway();
  // From here a new spin can begin although the child is still sliding in; BringCard then sends it
  // off again.
  watchVideoAndSpinBtn->SetActive(true);
  co_await prize->BringChildBack();
}

void FortuneWheel::CheckFortuneWheelInTeaserMode() {
  if (!InTeaser()) return;
  if (AdsManager::Instance()->IsRewardedAdReady()) {
    LogInScene("rAdAvailable");
    LogInScene("ShowGiftBox");
    // A video that is ready only delays the box by four seconds; otherwise one is requested and
    // AwaitVideo brings the box whenever it has loaded.
    Schedule(&FortuneWheel::EnableGiftBoxInTeasermode, 4);
  } else {
    LogInScene("rAdNotAvailable");
    LogInScene("loadRAD");
    AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
    Start(AwaitVideo());
  }
}

// Whoever has paid for the teaser with a video arrives without another.
Routine FortuneWheel::AwaitVideo() {
  co_await Until([] { return AdsManager::Instance()->IsRewardedAdLoaded; });
  LogInScene("rAdLoaded:ShowGiftBox");
  EnableGiftBoxInTeasermode();
}

void FortuneWheel::EnableGiftBoxInTeasermode() {
  // The box drops in by itself from there.
  giftBoxInTeaserMode->SetPosition(giftBoxInTeaserMode->Position() + Vec3(0, 10, 0));
  giftBoxInTeaserMode->SetActive(true);
}

void FortuneWheel::HideGiftBox() {
  // The field is optional, so a wheel without a gift box passes through here too.
  if (giftBoxInTeaserMode) giftBoxInTeaserMode->SetActive(false);
}

}  // namespace fm

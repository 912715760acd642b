/*
 * Runs a seven-day gift calendar that repeats with growing amounts. Three stored values carry it:
 * the count of gifts claimed, the day of the last free claim, and whether a video may unlock the
 * next gift early. Claim and ClaimNextReward both end in PayGift, which updates these values, and
 * ManageUI turns them into cells and buttons. A free claim opens the video offer and a video claim
 * closes it. UpdateMenuDailyRewardBtnStatus keeps the menu's button and countdown in step.
 */
#include "front_end/rewards/daily_gifts.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/rewards/daily_gift_days_data.h"
#include "front_end/rewards/global_inventory.h"
#include "front_end/rewards/stored_date.h"
#include "front_end/widgets/toast.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/ui/scroll_area.h"
#include "platform/ui/text.h"

namespace fm {

namespace {

using State = DailyGiftDaysData::State;

constexpr int kDaysInWeek = 7;
constexpr int kDaysInViewAtLeft = 5;
/// 1 once a level or the teaser has been entered, 2 once the menu has seen that.
constexpr const char* kFirstPlayKey = "FirstTimeGiftPopUpShown";

// The count is also the zero-based index of the next gift; a negative stored value counts as none.
int GiftsClaimed() { return std::max(0, PreferenceManager::GetLatestDailyRewardIndex()); }

bool IsVideoOfferOpen() { return PreferenceManager::GetNextDayRewardWithVideo() == 1; }

void LogForToday(std::string_view action, std::string_view outcome = {}) {
  // Names the next gift, so it has to be called before the count goes up: with three claimed,
  // "Back" logs "DailyGift:Back:Day4" and the outcome.
  Constant::LogDesignEvent(fmt::format("DailyGift:{}:Day{}{}", action, GiftsClaimed() + 1, outcome));
}

}  // namespace

REGISTER_COMPONENT(DailyGifts);

void DailyGifts::Describe(Type<DailyGifts>& type) {
  type.Field("daysDatas", &DailyGifts::daysDatas);
  type.Field("rewards", &DailyGifts::rewards);
  type.Field("freeRewardPopup", &DailyGifts::freeRewardPopup).Required();
  type.Field("claimBtn", &DailyGifts::claimBtn).Required();
  type.Field("claimNextBtn", &DailyGifts::claimNextBtn).Required();
  type.Field("dailyRewardGiftAvailable", &DailyGifts::dailyRewardGiftAvailable).Required();
  type.Field("remainingTimeText", &DailyGifts::remainingTimeText).Required();
  type.Field("scrollRect", &DailyGifts::scrollRect).Required();
  type.Field("claimSoundEffect", &DailyGifts::claimSoundEffect).Required();
  type.Action("ShowDailyRewardPopup", &DailyGifts::ShowDailyRewardPopup);
  type.Action("Claim", &DailyGifts::Claim);
  type.Action("ClaimWithWatchVideo", &DailyGifts::ClaimWithWatchVideo);
  type.Action("Back", &DailyGifts::Back);
}

void DailyGifts::OnCheck() const {
  // There may be more than seven rewards, but Gift reads just the first seven.
  Require(daysDatas.size() == kDaysInWeek && rewards.size() >= kDaysInWeek, "a week needs seven cells and seven gifts");
}

void DailyGifts::OnStarted() {
  // Moving the key from 1 to 2 and clearing isPopUpShown lets the status update below open the
  // calendar by itself.
  if (PreferenceManager::GetFunctionStatus(kFirstPlayKey) == 1) {
    isPopUpShown = false;
    PreferenceManager::SetFunctionPerformed(kFirstPlayKey, 2);
  }
  ScrollToToday();
  ManageUI(false);
  UpdateMenuDailyRewardBtnStatus();
  FillValuesInDailyGifts();
}

bool DailyGifts::CheckGiftAvailability() {
  // "Now", the text before the first claim, is no date either.
  const std::string stored = PreferenceManager::GetDailyRewardDateTime();
  // Only the date part is kept, so a gift falls due at midnight and not 24 hours after the claim:
  // one claimed at 23:50 is followed by the next ten minutes later. Text that cannot be read as a
  // date makes a gift available.
  const std::optional<DateTime> claimDay = ReadStoredDate(stored.substr(0, stored.find(' ')) + " 00:00:00");
  return !claimDay || Calendar().Now() >= claimDay->Plus(DateTime::kSecondsInDay);
}

RewardItem DailyGifts::Gift(int index) const {
  // Works on a copy, so the table keeps its base amounts. Index 9 is the third reward, as 9 % 7 =
  // 2, and pays double, as 9 / 7 + 1 = 2.
  RewardItem gift = rewards.at(index % kDaysInWeek);
  gift.rewardQuantity *= index / kDaysInWeek + 1;
  return gift;
}

DailyGiftDaysData& DailyGifts::CellOf(int index) const { return *daysDatas.at(index % kDaysInWeek); }

void DailyGifts::ShowDailyRewardPopup() {
  ScrollToToday();
  Constant::LogDesignEvent("DailyGift:Tap");
  ManageUI(true);
  freeRewardPopup->SetActive(true);
}

void DailyGifts::Back() {
  SoundManager::Click();
  LogForToday("Back", CheckGiftAvailability() ? ":GiftAvailable" : ":GiftNotAvailable");
  freeRewardPopup->SetActive(false);
  // After the seventh claim the count is already in the next week, 7 / 7 = 1 against 0. The cells
  // change over only here, so the finished week stays visible until the calendar is closed.
  if (GiftsClaimed() / kDaysInWeek != labelledWeek_) {
    FillValuesInDailyGifts();
    ResetUI();
  }
  UpdateMenuDailyRewardBtnStatus();
}

void DailyGifts::Claim() {
  SoundManager::Click();
  claimSoundEffect->Play();
  LogForToday("Claim");
  Start(PayGift());
}

void DailyGifts::ClaimWithWatchVideo() {
  LogForToday("ClaimNext");
  if (!AdsManager::Instance()->IsRewardedAdReady()) {
    LogForToday("ClaimNext", ":VideoNotAvailable");
    return Toast::Show("Rewarded video is not available", 1.5f);
  }
  LogForToday("ClaimNext", ":rAdDisplay");
  AdsHandler::Instance()->ShowRewardedVideo({this, &DailyGifts::ClaimNextReward});
}

void DailyGifts::ClaimNextReward() {
  SoundManager::Click();
  LogForToday("ClaimNext", ":RAdDisplayed");
  LogForToday("ClaimNext", ":Received");
  claimSoundEffect->Play();
  Start(PayGift());
}

Routine DailyGifts::PayGift() {
  // Kept in a local because the stored count goes up before the waits below.
  const int index = GiftsClaimed();
  const bool byDay = !IsVideoOfferOpen();
  // A video claim leaves the date alone, so it does not push back the next free gift.
  if (byDay) PreferenceManager::SetDailyRewardDataTime(StoredDateText(Calendar().Now()));
  PreferenceManager::SetNextDayRewardWithVideo(byDay ? 1 : 0);
  claimBtn->SetActive(false);
  claimNextBtn->SetActive(false);
  CellOf(index).Flash(true);
  GlobalInventory::MergeRewardInInventory(Gift(index));
  // Payment and count are both done before the first wait, so closing the calendar during the
  // animation cannot lose the gift or leave it open.
  PreferenceManager::SetLatestDailyRewardIndex(index + 1);
  co_await Seconds(0.4f);

  // After the seventh gift, CellOf(index + 1) would wrap round to the first cell, which still
  // shows the old week.
  if ((index + 1) % kDaysInWeek == 0) {
    // Unless the calendar has been closed meanwhile, and shows the next week already.
    if (labelledWeek_ == index / kDaysInWeek) CellOf(index).Show(State::Claimed);
    co_return;
  }
  // True just after a free claim: the next cell lights up to point at the video offer.
  if (IsVideoOfferOpen()) CellOf(index + 1).Flash(true);
  co_await Seconds(0.3f);
  CellOf(index + 1).Flash(false);
  ManageUI(false);
}

void DailyGifts::ScrollToToday() {
  // With up to four gifts claimed this week the view stays at the left end; with five or six it
  // goes to the right.
  scrollRect->SetPosition({GiftsClaimed() % kDaysInWeek < kDaysInViewAtLeft ? 0 : 1, 1});
}

void DailyGifts::ManageUI(bool showLog) {
  const int today = GiftsClaimed() % kDaysInWeek;
  for (int day = 0; day < today; ++day) CellOf(day).Show(State::Claimed);

  const bool isDue = CheckGiftAvailability();
  // Today's free gift and the video gift are both taken, so the next cell stays as it is and no
  // button is shown.
  if (!isDue && !IsVideoOfferOpen()) return;
  if (showLog) LogForToday("Show", isDue ? ":GiftAvailable" : ":GiftNotAvailable");
  // A new day ends an unused video offer. Otherwise PayGift would take the free claim for a video
  // claim and not store its date.
  if (isDue && IsVideoOfferOpen()) PreferenceManager::SetNextDayRewardWithVideo(0);
  CellOf(today).Show(isDue ? State::Due : State::Tomorrow);
  claimBtn->SetActive(isDue);
  claimNextBtn->SetActive(!isDue);
}

void DailyGifts::UpdateMenuDailyRewardBtnStatus() {
  // Two countdowns would otherwise write to the same text.
  StopRoutine(countDown_);
  if (!CheckGiftAvailability()) {
    // This hides claimNextBtn even if the video offer is open; ManageUI brings it back when the
    // calendar is opened.
    for (SceneObject* object : {claimBtn, claimNextBtn, dailyRewardGiftAvailable}) object->SetActive(false);
    countDown_ = Start(CountDown());
    return;
  }
  if (!isPopUpShown && PreferenceManager::GetFunctionStatus(kFirstPlayKey) == 2) {
    isPopUpShown = true;
    Constant::LogDesignEvent("DailyGift:AutoShow");
    ManageUI(false);  // midnight may have passed since the cells were last set
    freeRewardPopup->SetActive(true);
  }
  ShowReady();
}

void DailyGifts::ShowReady() {
  remainingTimeText->text = "Ready";
  dailyRewardGiftAvailable->SetActive(true);
}

Routine DailyGifts::CountDown() {
  const DateTime midnight = Calendar().Now().Midnight().Plus(DateTime::kSecondsInDay);
  while (Calendar().Now() < midnight) {
    const int64_t left = midnight.seconds - Calendar().Now().seconds;
    // The parts are not padded: 3725 seconds read "1:2:5".
    remainingTimeText->text = fmt::format("{}:{}:{}", left / 3600, left / 60 % 60, left % 60);
    co_await Seconds(1);
  }
  ShowReady();
}

void DailyGifts::FillValuesInDailyGifts() {
  labelledWeek_ = GiftsClaimed() / kDaysInWeek;
  for (int day = 0; day < kDaysInWeek; ++day) {
    // Week 1, day 2 gives index 9, which is labelled as day 10.
    const int index = labelledWeek_ * kDaysInWeek + day;
    CellOf(index).Label(index + 1, Gift(index));
  }
}

void DailyGifts::ResetUI() {
  // ManageUI does not set Locked, so a new week needs this to clear the old claimed marks.
  for (const Ref<DailyGiftDaysData>& cell : daysDatas) cell->Show(State::Locked);
}

}  // namespace fm

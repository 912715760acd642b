#pragma once

#include "front_end/rewards/reward_item.h"
#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class DailyGiftDaysData;
class ScrollArea;
class Text;

/// The menu's gift calendar: one gift each calendar day, and the next at once for a video. Every week the gifts grow.
class DailyGifts : public Component {
 public:
  static void Describe(Type<DailyGifts>& type);
  /// The calendar has opened by itself since the launch.
  static inline bool& isPopUpShown = LaunchState(false);

  void ShowDailyRewardPopup();
  void Claim();
  void ClaimWithWatchVideo();
  void ClaimNextReward();
  void Back();
  /// True when no gift has been claimed since the last midnight.
  static bool CheckGiftAvailability();

  void OnCheck() const override;
  void OnStarted() override;

  std::vector<Ref<DailyGiftDaysData>> daysDatas;
  /// Those of the first week.
  std::vector<RewardItem> rewards;
  Ref<SceneObject> freeRewardPopup, claimBtn, claimNextBtn;
  /// On the menu's button.
  Ref<SceneObject> dailyRewardGiftAvailable;
  Ref<Text> remainingTimeText;
  Ref<ScrollArea> scrollRect;
  Ref<AudioSource> claimSoundEffect;

 private:
  /// `index` counts the gifts from 0, through all weeks.
  RewardItem Gift(int index) const;
  DailyGiftDaysData& CellOf(int index) const;
  void ScrollToToday();
  void ManageUI(bool showLog);
  void UpdateMenuDailyRewardBtnStatus();
  void FillValuesInDailyGifts();
  void ResetUI();
  void ShowReady();
  Routine CountDown();
  Routine PayGift();

  RoutineId countDown_{};
  int labelledWeek_ = 0;
};

}  // namespace fm

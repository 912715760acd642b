#pragma once

#include "front_end/rewards/reward_item.h"
#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class FortuneWheelSlot;
class PrizeDisplay;

/// The odds of one spin: slots, counted from 1, of which one is drawn. Listing a slot more often makes it likelier.
struct Probabilty {
  static void Describe(Type<Probabilty>& type);

  std::vector<int> indexesForResults;
};

/// The wheel of the menu and of the teaser. The first spin ever is free, and every other costs a video. The prize is
/// drawn first, and the wheel is then turned to it.
class FortuneWheel : public Component {
 public:
  static void Describe(Type<FortuneWheel>& type);

  void ShowFortuneWheel();
  void HideFortuneWheel();
  bool IsOpen() const { return fortuneWheelPopup->IsActiveSelf(); }
  /// These two are ignored until the last result has been claimed or left.
  void Spin();
  void WatchVideoForSpin();
  void ClaimReward();
  /// In the teaser, drops the gift box in a little later if a video is ready.
  void CheckFortuneWheelInTeaserMode();

  void OnCheck() const override;
  void OnCreated() override;
  void OnFrame() override;
  void OnFixedStep() override;

  std::vector<RewardItem> rewards;
  std::vector<Ref<FortuneWheelSlot>> fortuneWheelSlots;
  /// The spins go through these in turn, beginning with the second.
  std::vector<Probabilty> wheelSpinProbability;
  /// What turns.
  Ref<SceneObject> fortuneWheel;
  Ref<SceneObject> fortuneWheelPopup, freeSpinBtn, watchVideoAndSpinBtn, backBtn;
  Ref<PrizeDisplay> prize;
  Ref<SceneObject> giftBoxInTeaserMode;
  /// Muted while the wheel is open.
  Ref<AudioSource> menuBgSound;
  /// The teaser refreshes its prop counts here.
  Signal<> onHidden;

  bool isWheelSpinning = false;
  /// The slot of the last result, from 1.
  int index = 0;

 private:
  bool IsBusy() const { return isWheelSpinning || isResultShown_; }
  /// Draws the result; degrees.
  float GetAngle();
  void OnSpinEnd();
  Routine MakeReady();
  Routine AwaitVideo();
  void EnableGiftBoxInTeasermode();
  void HideGiftBox();

  /// Spins since the popup was opened, minus one.
  int continuousSpin = -1;
  bool isResultShown_ = false;
};

}  // namespace fm

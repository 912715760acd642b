#pragma once

#include "platform/scene/component.h"

namespace fm {

class MainMenu;

/// The base of the popups that offer a video to a player who is short of coins.
class VideoOfferPopup : public Component {
 public:
  static void Describe(Type<VideoOfferPopup>& type);

  void watchRewardedVideo();

  Ref<SceneObject> VideoNotAvailablePopUp;

 protected:
  virtual void RewardUser() = 0;
  /// The video failed or was closed early.
  virtual void OnRewardMissed() {}
};

/// The menu's offer of an online match for a video.
class FreeMultiplayerEntryHandler : public VideoOfferPopup {
 public:
  static void Describe(Type<FreeMultiplayerEntryHandler>& type);

  void FreeMultiplayerEntryPressed();
  void ClosePressed();

  void OnEnabled() override;

  Ref<MainMenu> mMainMenu;

 private:
  void RewardUser() override;
  void OnRewardMissed() override;
};

/// Tells that the coins are short for a match, and offers the entry for a video.
class GetCoinsPopup : public VideoOfferPopup {
 public:
  static void Describe(Type<GetCoinsPopup>& type);

  void OnShowVideoPressed();

  void OnEnabled() override;

  Ref<MainMenu> mMainMenu;

 private:
  void RewardUser() override;
};

/// Within a match, offers the coins for the next one.
class GetFreeCoins : public VideoOfferPopup {
 public:
  static void Describe(Type<GetFreeCoins>& type);

  void OnShowVideoPressed();

 private:
  void RewardUser() override;
};

/// Tells that the coins are short for a pack of stun-gun charges.
class GetCoinsPopup_Stungun : public Component {
 public:
  static void Describe(Type<GetCoinsPopup_Stungun>& type);

  void OnOkPressed();

  void OnEnabled() override;
};

/// A spawned panel that sends the player to the store.
class BuyMoreCoins : public Component {
 public:
  static void Describe(Type<BuyMoreCoins>& type);

  void ShowStore();
  void Ok_Btn() { Object().Destroy(); }
};

}  // namespace fm

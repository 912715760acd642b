/*
 * Sets up the overlay of a gameplay scene and passes calls on to the parts behind it. Describe
 * ties members to named fields and offers methods as named actions; OnStarted then puts the star
 * count, the launch-wide flags and the rewarded ad into a known state and starts the internet
 * check. That check runs beside the game and leaves its answer in isInternetAvailableInGame, which
 * the win and fail screens read when the level ends. The other methods are thin: they call a part,
 * the inventory or the ambience, or switch an effect object.
 */
#include "core/hud/hud.h"

#include "core/game_manager.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/crosshair.h"
#include "core/hud/door_buttons.h"
#include "core/hud/instruction_panels.h"
#include "core/hud/item_tray.h"
#include "core/hud/rewarded_panel.h"
#include "core/hud/star_counter.h"
#include "core/hud/teacher_inset.h"
#include "core/sound/ambience.h"
#include "core/state/central_variables.h"
#include "core/state/preference_manager.h"
#include "front_end/ads/ads_handler.h"
#include "front_end/energy/energy_meter.h"
#include "interaction/inventory/inventory_manager.h"
#include "platform/platform.h"
#include "platform/services/connectivity.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(HUD);

// A field marked Required is used without a null test, as tray_ and JoyStick are. Optional ones
// such as screenHurtEffect, crouchIcon and playerSpeed are tested where they are used, so a new
// optional field needs such a test too.
void HUD::Describe(Type<HUD>& type) {
  type.Field("crosshair", &HUD::crosshair_).Required();
  type.Field("tray", &HUD::tray_).Required();
  type.Field("inset", &HUD::inset_).Required();
  type.Field("doorButtons", &HUD::doorButtons_).Required();
  type.Field("stars", &HUD::stars_).Required();
  type.Field("panels", &HUD::panels_).Required();
  type.Field("rewardedPanel", &HUD::rewardedPanel_).Required();
  type.Field("instructionManager", &HUD::instructionManager).Required();
  type.Field("hudEnergyMeter", &HUD::hudEnergyMeter);
  type.Field("neighborObj", &HUD::neighborObj);
  type.Field("playerCam", &HUD::playerCam);

  type.Field("interactButton", &HUD::interactButton).Required();
  type.Field("dropItemBtn", &HUD::dropItemBtn).Required();
  type.Field("crouchBtn", &HUD::crouchBtn).Required();
  type.Field("jumpBtn", &HUD::jumpBtn).Required();
  type.Field("hintsBtn", &HUD::hintsBtn).Required();
  type.Field("pauseBtn", &HUD::pauseBtn).Required();
  type.Field("JoyStick", &HUD::JoyStick).Required();
  type.Field("touchControls", &HUD::touchControls).Required();
  type.Field("crouchIcon", &HUD::crouchIcon);
  type.Field("crouchStateSprite", &HUD::crouchStateSprite);
  type.Field("standStateSprite", &HUD::standStateSprite);
  type.Field("HUDITems", &HUD::HUDITems).Required();
  type.Field("energyPanel", &HUD::energyPanel).Required();
  type.Field("economystarspanel", &HUD::economystarspanel).Required();
  type.Field("Assistant", &HUD::Assistant).Required();

  type.Field("rotateTutorialScreen", &HUD::rotateTutorialScreen).Required();
  type.Field("forwardJoystickTutorial", &HUD::forwardJoystickTutorial).Required();
  type.Field("RunTutorial", &HUD::RunTutorial).Required();
  type.Field("StunGunTutorial", &HUD::StunGunTutorial).Required();
  type.Field("screenHurtEffect", &HUD::screenHurtEffect);
  type.Field("screenElectricEffect", &HUD::screenElectricEffect);
  type.Field("PauseScreen", &HUD::PauseScreen).Required();
  type.Field("revivePopup", &HUD::revivePopup);
  type.Field("rateUsPanel", &HUD::rateUsPanel).Required();
  type.Field("waitingBg", &HUD::waitingBg).Required();
  type.Field("LevelWinScreen", &HUD::LevelWinScreen).Required();
  type.Field("LevelWinScreenWithCategory", &HUD::LevelWinScreenWithCategory).Required();
  type.Field("LevelWinScreenCamera", &HUD::LevelWinScreenCamera).Required();
  type.Field("LevelFailScreen", &HUD::LevelFailScreen).Required();
  type.Field("LevelFailScreenWithCategory", &HUD::LevelFailScreenWithCategory).Required();
  type.Field("playerSpeed", &HUD::playerSpeed);
  // LowerTheBgSound and EnhanceBgSound hand this on as a volume, so it must not be negative; 0
  // keeps the ambience silent.
  type.Field("bgSoundLimit", &HUD::bgSoundLimit).AtLeast(0);
  type.Field("isLevelCompleted", &HUD::isLevelCompleted);
  type.Field("isInternetAvailableInGame", &HUD::isInternetAvailableInGame);

  type.Action("ButtonEvent", &HUD::ButtonEvent);
  type.Action("Applyitem", &HUD::Applyitem);
  type.Action("DropItem", &HUD::DropItem);
  type.Action("ThrowObject", &HUD::ThrowObject);
  type.Action("Toggle_Crouch", &HUD::Toggle_Crouch);
  type.Action("ToggleJump", &HUD::ToggleJump);
  type.Action("ToggleIsJumped", &HUD::ToggleIsJumped);
  type.Action("Stun", &HUD::Stun);
  type.Action("RefillEnergy", &HUD::RefillEnergy);
  type.Action("OnPausePressed", &HUD::OnPausePressed);
  type.Action("ChangePlayerSpeed", &HUD::ChangePlayerSpeed);
  type.Action("SelectItemAtIndex", &HUD::SelectItemAtIndex);
  type.Action("EnableInventoryTray", &HUD::EnableInventoryTray);
  type.Action("DisableInventoryTray", &HUD::DisableInventoryTray);
  type.Action("ToggleCam", &HUD::ToggleCam);
  type.Action("DoorOpenPressed", &HUD::DoorOpenPressed);
  type.Action("HideRunTutorial", &HUD::HideRunTutorial);
  type.Action("showStunGunTutorial", &HUD::showStunGunTutorial);
  type.Action("hideStunGunTutorial", &HUD::hideStunGunTutorial);
  type.Action("ShowAssistant", &HUD::ShowAssistant);
  type.Action("ShowHintPopUp", &HUD::ShowHintPopUp);
  type.Action("OpenStarPurchasePanel", &HUD::OpenStarPurchasePanel);
  type.Action("OpenEnergyPurchasePanel", &HUD::OpenEnergyPurchasePanel);
  type.Action("ShowLevelWin", &HUD::ShowLevelWin);
  type.Action("LevelFailed", &HUD::LevelFailed);
  type.Action("RateUsButtonPressed", &HUD::RateUsButtonPressed);
  type.Action("HideRateUsPanel", &HUD::HideRateUsPanel);
  type.Action("ShowRewardedPanel", &HUD::ShowRewardedPanel);
  type.Action("HideRewardedPanel", &HUD::HideRewardedPanel);
  type.Action("StunRewardedVideo", &HUD::StunRewardedVideo);
  type.Action("EnableConfirmationPopUpForRAd", &HUD::EnableConfirmationPopUpForRAd);
  type.Action("ShowRewardedVideoEvent", &HUD::ShowRewardedVideoEvent);
  type.Action("GameOverReward", &HUD::GameOverReward);
}

void HUD::OnStarted() {
  UpdateStarsText();
  // The daily gifts wait until the player has seen a level.
  constexpr const char* kGiftMarker = "FirstTimeGiftPopUpShown";
  // Written once: the first start reads 0 and stores 1, and later starts read 1 and leave it
  // alone.
  if (PreferenceManager::GetFunctionStatus(kGiftMarker) == 0) PreferenceManager::SetFunctionPerformed(kGiftMarker, 1);
  AdsHandler::Instance()->loadCrossPromotion();
  // An ad that is still ready from before is kept. RewardUser asks for the next one after a
  // reward.
  if (!AdsManager::Instance()->IsRewardedAdReady()) AdsManager::Instance()->LoadAd(AdTypes::Rewarded);
  // LevelFailed and DisableControls branch on this flag, so a local match has to set it after this
  // method has run.
  CentralVariables::isLocalMultiplayer = false;
  // Both flags are static and outlive the scene; without the reset, a jump button held as the last
  // scene closed would still count as pressed here.
  IsJump = isJumped = false;
  interactButton->onClick.Add(this, &HUD::ButtonEvent);
  // The routine goes on by itself, so nothing here waits for the network. A level that ends before
  // the answer comes uses the field's starting value, which is false unless the content sets it.
  Start(CheckConnectivity());
  // A multiplayer game starts without the item bar and the tray, and EnableControls leaves them
  // hidden there as well.
  if (CentralVariables::GAME_TYPE == gType::multi) {
    ToggleHudItems(false);
    ToggleInventoryTrayCanvas(false);
  }
}

// Asks at most twice, the second time only if the first answer was offline. Offline then online
// ends as true; offline twice ends as false, and the plain end screens are used. The result is not
// refreshed later in the level.
Routine HUD::CheckConnectivity() {
  const auto remember = [this](bool online) { isInternetAvailableInGame = online; };
  co_await CheckInternet(remember);
  if (!isInternetAvailableInGame) co_await CheckInternet(remember);
}

void HUD::ChangeCrossHairToHighlightedMode(bool focused) { crosshair_->SetFocused(focused); }
bool HUD::isCrossHairFocused() const { return crosshair_->IsFocused(); }

// When removing, the sprite is ignored, which is why RemoveItemFromHud can pass an empty picture.
void HUD::AddItemToHud(int index, const Picture& sprite, bool isRemoving) {
  if (isRemoving) {
    tray_->Empty(index);
  } else {
    tray_->Fill(index, sprite);
  }
}

// The choice goes straight to the inventory manager; the tray is not told about it here.
void HUD::SelectItemAtIndex(int index) { GameManager::Instance->inventoryManager->SelectItem(index); }
// Showing and sliding are separate requests to the tray. Pausing, the endings and ShowUIElements
// use this one, while EnableInventoryTray and DisableInventoryTray slide it.
void HUD::ToggleInventoryTrayCanvas(bool shown) { tray_->Show(shown); }
void HUD::EnableInventoryTray() { tray_->Slide(true); }
void HUD::DisableInventoryTray() { tray_->Slide(false); }

void HUD::ToggleCam() { inset_->Toggle(); }
void HUD::TurnOffSecondarySmallCam() { inset_->TurnOff(); }
void HUD::ToggleSecondaryCameraFromHud(bool shown) { inset_->ShowElements(shown); }
bool HUD::isSecondaryCamActive() const { return inset_->isSecondaryCamActive; }

void HUD::showDoorOpenButton(DoorManual* door) { doorButtons_->ShowOpen(door); }
void HUD::showDoorCloseButton(DoorManual* door) { doorButtons_->ShowClose(door); }
void HUD::hideDoorButton(DoorManual* door) { doorButtons_->Hide(door); }
// The press names no door: which one it concerns is left to doorButtons_, which was handed the
// doors by the three calls above.
void HUD::DoorOpenPressed() { doorButtons_->Press(); }

void HUD::UpdateStarsText() { stars_->Refresh(); }
// The position is not passed on, so the star's flight is the same whatever the caller gives.
void HUD::ShowStarFromPosition(Vec3 /*position*/) { stars_->FlyStarIn(); }

// A scene without the effect object is allowed, and the call then does nothing.
void HUD::Toggle_ScreenDamage(bool shown) {
  if (screenHurtEffect) screenHurtEffect->SetActive(shown);
}

void HUD::Toggle_ScreenEffect(bool shown) {
  if (screenElectricEffect) screenElectricEffect->SetActive(shown);
}

// Neither of these is a coroutine itself: they return the ambience's routine, so bgSoundLimit is
// read at the moment of the call. With the default of 0.3 the target here is 0.15, and
// EnhanceBgSound aims at 0.3 again.
Routine HUD::LowerTheBgSound() const { return Ambience::LowerTo(bgSoundLimit / 2); }
Routine HUD::EnhanceBgSound(float delay) const { return Ambience::RaiseTo(bgSoundLimit, delay); }

}  // namespace fm

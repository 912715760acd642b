#pragma once

#include "core/hud/hud_elements.h"
#include "core/hud/level_fail_case.h"
#include "platform/scene/component.h"

namespace fm {

class Button;
class Crosshair;
class DoorButtons;
class DoorManual;
class ControlsAdapter;
class EnergyMeter;
class Image;
class InstructionPanels;
class InstructionsManager;
class ItemTray;
class RewardedPanel;
class StarCounter;
class TeacherInset;
class Text;

/// The overlay of a gameplay scene, and the one place through which a level ends. It holds the controls and the
/// screens; the crosshair, the tray, the teacher's inset and the like are components of their own behind it.
class HUD : public Component {
 public:
  static void Describe(Type<HUD>& type);
  void OnStarted() override;

  // --- Controls (hud_controls.cpp) ---

  /// The interact button's first listener. Whatever is under the crosshair adds its own behind it.
  void ButtonEvent();
  void Applyitem();
  void DropItem();
  void ThrowObject() { ThrowObjectByForce.Raise(); }
  void Toggle_Crouch();
  void ToggleJump(bool pressed) { IsJump = pressed; }
  void ToggleIsJumped(bool jumped) { isJumped = jumped; }
  void Stun();
  void RefillEnergy();
  void OnPausePressed();
  /// For tuning: adds to the player's walking speed.
  void ChangePlayerSpeed(float change);

  void Toggle_Interact_Btn(bool usable);
  void Toggle_DropBtn(bool usable);
  void ChangeSitButtonState(bool isCrouch);
  void ToggleHudItems(bool shown);
  void Toggle_MovementControls(bool shown);
  /// Freezes the player and the teacher, and hides the controls.
  void DisableControls();
  void EnableControls();

  // --- Its parts (hud.cpp) ---

  void ChangeCrossHairToHighlightedMode(bool focused);
  bool isCrossHairFocused() const;

  void AddItemToHud(int index, const Picture& sprite, bool isRemoving = false);
  void RemoveItemFromHud(int index) { AddItemToHud(index, {}, true); }
  void SelectItemAtIndex(int index);
  void ToggleInventoryTrayCanvas(bool shown);
  void EnableInventoryTray();
  void DisableInventoryTray();

  void ToggleCam();
  void TurnOffSecondarySmallCam();
  void ToggleSecondaryCameraFromHud(bool shown);
  void EnlargeSecondaryCamera(bool shown) { ToggleSecondaryCameraFromHud(shown); }
  bool isSecondaryCamActive() const;

  void showDoorOpenButton(DoorManual* door);
  void showDoorCloseButton(DoorManual* door);
  void hideDoorButton(DoorManual* door);
  void DoorOpenPressed();

  void UpdateStarsText();
  void ShowStarFromPosition(Vec3 position);

  void Toggle_ScreenDamage(bool shown);
  void Toggle_ScreenEffect(bool shown);
  /// Turns the ambience down while the teacher speaks, and up again. The caller starts these as its own routines.
  Routine LowerTheBgSound() const;
  Routine EnhanceBgSound(float delay) const;

  // --- Guidance (hud_guidance.cpp) ---

  /// Hides every control and stops the player, then brings back what is listed.
  void ShowUIElements(const std::vector<HUDElementsID>& elements);
  /// Makes exactly these controls pulse.
  void FocusElements(const std::vector<HUDElementsID>& elements);
  void ShowInstruction(const std::string& text, InstructionMode mode);
  /// `index` counts the panels from 1.
  void ShowInstructionBy(int index, const std::string& message);
  void HideInstructionPanels();
  void ShowObjectInstruction(const std::string& message);
  void HideObjectInstruction();

  void ShowRotateTutorialScreen() { rotateTutorialScreen->SetActive(true); }
  void HideRotateTutorialScreen() { rotateTutorialScreen->SetActive(false); }
  void ShowForwardTutorialScreen() { forwardJoystickTutorial->SetActive(true); }
  void HideForwardTutorialScreen() { forwardJoystickTutorial->SetActive(false); }
  void HideRunTutorial() { RunTutorial->SetActive(false); }
  void showStunGunTutorial();
  void hideStunGunTutorial();

  void EnableAssistant() { Assistant->SetActive(true); }
  void disableAssitant() { Assistant->SetActive(false); }
  void ShowAssistant();
  void ShowHintPopUp();
  void OpenStarPurchasePanel();
  void OpenEnergyPurchasePanel();

  // --- The level's end and its popups (hud_level_end.cpp) ---

  /// The first ending holds: after a win or a fail, these two do nothing.
  void ShowLevelWin();
  void LevelFailed(float delay, LevelFailCase failCase);
  bool HasLevelEnded() const { return isLevelCompleted || hasFailed_; }
  /// A win or fail screen is up, in either of its forms: the game cannot be paused then.
  bool IsEndScreenShown() const;
  void showLevelFailPopupMultiplayer();
  void ShowRevivePopup();
  void ShowWaitingBg() { waitingBg->SetActive(true); }

  void RateUsButtonPressed();
  void HideRateUsPanel() { rateUsPanel->SetActive(false); }

  void ShowRewardedPanel();
  void HideRewardedPanel();
  void StunRewardedVideo() { ShowRewardedPanel(); }
  void EnableConfirmationPopUpForRAd();
  void ShowRewardedVideoEvent();
  void GameOverReward();
  void RewardUser();

  /// The jump button is down, and that press has been used up.
  static inline bool& IsJump = LaunchState(false);
  static inline bool& isJumped = LaunchState(false);
  static inline Signal<>& ThrowObjectByForce = LaunchState<Signal<>>();

  bool isLevelCompleted = false;
  bool isInternetAvailableInGame = false;

  Ref<Button> interactButton, dropItemBtn, crouchBtn, jumpBtn, hintsBtn, pauseBtn;
  Ref<SceneObject> JoyStick, touchControls;
  Ref<Image> crouchIcon;
  Picture crouchStateSprite, standStateSprite;
  Ref<SceneObject> HUDITems, energyPanel, economystarspanel, Assistant;
  Ref<SceneObject> rotateTutorialScreen, forwardJoystickTutorial, RunTutorial, StunGunTutorial;
  Ref<SceneObject> screenHurtEffect, screenElectricEffect;
  Ref<SceneObject> PauseScreen, revivePopup, rateUsPanel, waitingBg;
  Ref<SceneObject> LevelWinScreen, LevelWinScreenWithCategory, LevelWinScreenCamera;
  Ref<SceneObject> LevelFailScreen, LevelFailScreenWithCategory;
  Ref<Text> playerSpeed;

  Ref<InstructionsManager> instructionManager;
  Ref<EnergyMeter> hudEnergyMeter;
  Ref<ControlsAdapter> multiplayerControlAdapter;
  Ref<SceneObject> neighborObj;
  /// The player's look camera, which is switched off with the controls.
  Ref<Component> playerCam;
  float bgSoundLimit = 0.3f;  // the ambience's normal volume

 private:
  Routine CheckConnectivity();
  void SetPlayerFree(bool free);
  /// Null for an element that is no object, or that this scene lacks.
  SceneObject* ObjectFor(HUDElementsID element) const;
  void ClearScreenForEnding();
  void showLevelFailPopup();

  Ref<Crosshair> crosshair_;
  Ref<ItemTray> tray_;
  Ref<TeacherInset> inset_;
  Ref<DoorButtons> doorButtons_;
  Ref<StarCounter> stars_;
  Ref<InstructionPanels> panels_;
  Ref<RewardedPanel> rewardedPanel_;
  bool hasFailed_ = false;
  LevelFailCase failCase_ = LevelFailCase::PrankFailed;
};

}  // namespace fm

#pragma once

#include "core/state/central_variables.h"
#include "platform/scene/component.h"

namespace fm {

class Button;
class Camera;
class ConnectingPopupTextHandling;
class ControlsAdapter;
class Crosshair;
class GameManagerMultiplayer;
class Text;

/// Holds every screen of a match, and its clock. It shows what `GameManagerMultiplayer` has decided.
class MultiplayerUIController : public Component {
 public:
  static void Describe(Type<MultiplayerUIController>& type);

  // --- Before the launch ---
  void Connect();
  void MatchFound();
  void ShowGameModePopup();
  void ShowGameLaunchPopup();
  /// Two other ways to the launch, which only a trial scene takes.
  void showObjectivePopup() { ObjectivePopup->SetActive(true); }
  void ShowTrapSelectScrean() { selectTrapPopup->SetActive(true); }

  // --- The match ---
  void StartGameplay(int pTimer);
  void EnableControls();
  void DisableControls();
  void ChangeCrossHairToHighlightedModeMultiplayer(bool focused);
  void Toggle_Interact_Btn(bool usable);
  void OnSitPressed();
  void OnStandPressed();
  /// The match goes on behind it.
  void OnPauseBtnPressed();
  void ResumeGame();
  /// At a touch anywhere.
  void HideStartTutorial();
  void ShowObjectiveInGameplay();
  void EnableMultiplayerSecondaryCamera();
  /// The camera that follows the opponent for the inset; null until it has been looked for, and once he has left.
  Camera* OpponentCamera() const;

  // --- After it ---
  void LevelWinLose(MP_MODE Winner, Mission_State missionState);
  void ShowResultScreen(MP_MODE winner, Mission_State state);
  void ShowReplayConfirmationPopup() { ReplayConfirmationPopup->SetActive(true); }
  void ShowConfirmationPopup() { ConfirmationPopup->SetActive(true); }
  void ShowResponsePopup() { ResponsePopup->SetActive(true); }
  /// Clears the result away, and undoes what the catch did to the avatars.
  void RematchAccepted();
  void OnHomePressed();
  /// Looks for a new opponent.
  void OnRetryPressed();

  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

  Ref<GameManagerMultiplayer> gameManagerMultiplayer;
  Ref<ControlsAdapter> mControlAdapter;
  Ref<ConnectingPopupTextHandling> ConnectingMultiplayerPopup;
  Ref<SceneObject> gameModePopup, selectTrapPopup, ObjectivePopup, PauseScreenMultiplayer;
  Ref<SceneObject> HUDItems, TutorialPopup, ObjectiveInGameplay, Assistant, Caution;
  Ref<SceneObject> StandButton, SitButton, ObjectiveButton;
  Ref<SceneObject> Cinematic, LevelWinScreen, LevelFailScreen, LevelDrawScreen;
  Ref<SceneObject> ReplayConfirmationPopup, ResponsePopup, NotEnoughCoins, ErrorPopup, InternetNotAvailablePopup;
  /// For a scene that asks before it invites to a rematch.
  Ref<SceneObject> ConfirmationPopup;
  Ref<SceneObject> ThiefSecondaryCamera, NeighbourSecondaryCamera;
  Ref<Button> DoorOpenCloseButton;
  Ref<Crosshair> crosshair;
  Ref<Text> Logs, TimerText, WinText, LoseText, RewardAtWin, AssistantText;
  int levelTime = 0;  // seconds left

 private:
  void callbackmethod(const std::string& val);
  Routine LevelTimer();
  void checkErrorInGameplay();
  void RewardPlayer();
  Routine CountReward(int coins);

  RoutineId timer_{};
};

}  // namespace fm

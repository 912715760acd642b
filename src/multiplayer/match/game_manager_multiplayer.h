#pragma once

#include "core/state/central_variables.h"
#include "platform/scene/component.h"

namespace fm {

class ControlsAdapter;
class LevelDataMultiplayer;
class LookCameraMultiplayer;
class MultiplayerUIController;
class NetworkView;

/// Runs a match on this device: the roles, the launch, the one ending, and the rematch. See docs/match.md.
class GameManagerMultiplayer : public Component {
 public:
  /// `Starting` lasts from the fee to the launch. A rematch leads from `Ended` back to it.
  NESTED_NAMED_ENUM(Phase, Searching, Starting, Playing, Ended);

  static void Describe(Type<GameManagerMultiplayer>& type);
  static inline Ref<GameManagerMultiplayer>& Instance = LaunchState<Ref<GameManagerMultiplayer>>();

  // --- The start ---
  /// An opponent has been found; with `isLocal`, the bot.
  void StartGame(bool isLocal);
  void TheifMode();
  void NeighborMode();
  void SpawnLevel();
  /// Creates this device's avatar, or brings it back for a rematch, and starts the clock.
  void launchControls();

  // --- The match ---
  /// Lays the traps whose flags are set, on both devices.
  void SpawnTraps(const std::vector<bool>& traplist);
  void PlayerHitTrap();
  /// Opens the exits.
  void ObjectStolen() { exitColliders->SetActive(true); }
  void DisableControls();
  void enableControls();
  /// Between the launch and the result: the only time that the player has controls.
  bool IsPlaying() const { return phase_ == Phase::Playing; }
  /// False for a moment after a launch too, while the opponent may still be shown where the last match left him.
  bool CanCatch() const;

  /// Ends the match on this device, once, and tells the other.
  void MissionComplete(MP_MODE pWinner, Mission_State missionState);

  // --- The rematch ---
  /// Invites the opponent. The bot always agrees.
  void ReplayClicked();
  void InvitePopupOkPressed();
  void InvitePopupCancelPressed();

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAppPaused(bool paused) override;

  Template intrudor, neighbor, Bot;
  Ref<SceneObject> BotClone;
  std::array<Ref<SceneObject>, 3> spawnPointIntruder, spawnPointNeighbor;
  Ref<SceneObject> stickControls;
  Ref<SceneObject> trapsParent;
  std::vector<Ref<SceneObject>> mtraps;
  Ref<SceneObject> exitColliders;
  Ref<MultiplayerUIController> mUIControllerMultiplayer;
  Ref<LevelDataMultiplayer> mLevelDataMultiplayer;
  Ref<LookCameraMultiplayer> myCam;
  bool isLevelRematch = false;

 private:
  /// One side's invitation to a rematch. There is at most one for each result.
  enum class Invitation { None, Open, Closed };

  void CreateAvatar(const Template& original, const Pose& start);
  void ResetControlsForRematch(Vec3 start);
  void SpawnBot();
  void ShowResult(MP_MODE winner, Mission_State state);
  void OnOpponentLeft();
  void OnLocalClientDisconnect();
  void WaitForResponse();
  void WithdrawInvitation();
  void startRematch();
  void RematchDeclined();
  void HangUp();

  // What the other device may call. It can do so at any time, so each asks whether that makes sense now.
  void SpawnTrapsRemote(const std::string& traps);
  void remoteMissionComplete(MP_MODE pWinner, Mission_State pMissionState);
  void ReplayConfirmationPopup();
  void IsRematch(bool response);

  Ref<NetworkView> view_;
  Ref<ControlsAdapter> mControlsAdapter;
  Ref<SceneObject> botTarget_;
  Phase phase_ = Phase::Searching;
  Invitation sent_ = Invitation::None;
  Invitation received_ = Invitation::None;
  float launchTime_ = 0;  // seconds of game time
};

}  // namespace fm

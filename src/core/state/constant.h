#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/launch_state.h"

namespace fm {

/// The game's fixed tables, and the run state that outlives a scene. Nothing here is stored.
struct Constant {
  Constant() = delete;

  /// Writes one line to the debug log. Names are colon-separated words, such as "ObjectiveScreen:PlayTap".
  static void LogDesignEvent(std::string_view eventName);

  static inline int& CurrEP = LaunchState(1);     // 1..4
  static inline int& CurrLevel = LaunchState(0);  // from 1 within the episode
  /// Above 0, the level that the spawner builds instead of `CurrLevel`.
  static inline int& ReplayLevel = LaunchState(0);

  static inline int& InstructionsCount = LaunchState(0);  // the instruction step on show
  static inline int& previousInstructionIndex = LaunchState(0);
  static inline int& HintCount = LaunchState(0);  // the step whose hints are on offer

  /// The back key may pause the game.
  static inline bool& isCinematicEnd = LaunchState(false);
  static inline int& objectsCounter = LaunchState(0);
  static inline std::string& teaserModeEnterance = LaunchState<std::string>();

  static inline std::array<int, 3>& GiftBoxLocationIndex = LaunchState(std::array{-1, -1, -1});
  static inline int& GiftBoxLocationIndexForTutorialLevel1 = LaunchState(-1);
  static inline bool& IsGiftBoxAlreadyCollected = LaunchState(false);

  static inline bool& isAltStoreBuild = LaunchState(false);  // silences design events
  static inline bool& canLog = LaunchState(false);           // opens `Logger`

  static constexpr float initialEnergy = 100;
  static constexpr int RewardedforVid = 50;      // coins
  static constexpr int Rewarded_StarforVid = 1;  // stars
  static constexpr int StarCollectGameplay = 1;  // stars
  static constexpr int MultiplayerFees = 50;     // coins
  static constexpr int TeaserModeFees = 100;     // coins
  static constexpr int MultiplayerWinRewardForTeacher = 70;
  static constexpr int MultiplayerWinRewardForTheif = 100;
  static constexpr int SilverBoxId = 1, GoldBoxId = 2, PlatinumBoxId = 3;
  static constexpr const char* EnterTeaserModeByRad = "EnterTeaserModeByRad";
  static constexpr const char* EnterTeaserModeByCoins = "EnterTeaserModeByCoins";

  struct SCENE {
    static constexpr const char* MAIN_MENU = "Menu";
    static constexpr const char* LOADING = "LoadingScene";
    static constexpr const char* GAME_PLAY = "GamePlay";
    static constexpr const char* GAME_PLAYEpisode4 = GAME_PLAY;
    static constexpr const char* GamePlayEpisode3 = "Episode3_GamePlay";
    static constexpr const char* GAME_PLAY_SCIENTIST = "LabGamePlay";
    static constexpr const char* GAMEPLAY_TEASERMODE = "GamePlayTeaserMode";

    /// The scene in which that episode is played.
    static constexpr const char* OfEpisode(int episode) { return episode == 3 ? GamePlayEpisode3 : GAME_PLAY; }
  };

  struct TAG {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* ENEMY = "Enemy";
    static constexpr const char* POOL_HANDLER = "PoolHandler";
    static constexpr const char* HUD = "HUD";
    static constexpr const char* WayPoint = "WayPoint";
    static constexpr const char* CineCam = "CineCam";
    static constexpr const char* COLLECTABLE = "Collectable";
    static constexpr const char* DOOR = "Door";
    static constexpr const char* KEYUNLOCKDOOR = "KeyUnlockDoor";
    static constexpr const char* HIDE_COl = "HideCollider";
    static constexpr const char* PLAYER_CAM = "PlayerCam";
    static constexpr const char* ItemObservingPoint = "ItemObservingPoint";
    static constexpr const char* TRAP = "TRAP";
    static constexpr const char* MANAGER = "Manager";
    static constexpr const char* PlayerTrigger = "PlayerTrigger";
    static constexpr const char* NeighbourSecondaryCam = "NeighbourSecondaryCamera";
    static constexpr const char* ThiefSecondaryCam = "ThiefSecondaryCamera";
    static constexpr const char* BODY = "Body";
    static constexpr const char* FACE = "Face";
    static constexpr const char* LADDER = "Ladder";
    static constexpr const char* LEFTLEG = "LeftLeg";
    static constexpr const char* RIGHTLEG = "RightLeg";
    static constexpr const char* LEFTSLAP = "LeftSlap";
    static constexpr const char* RIGHTSLAP = "RightSlap";
    static constexpr const char* SOUNDRANGE = "SoundRange";
  };

  struct REWARDS {
    static constexpr int LEVELCOMPLETECOINS = 50;
  };

  struct Items {
    static constexpr float energyDrinkReplinish = 30;
  };

  struct Levels {
    /// Of episode 1, by level number minus 1.
    static const std::array<std::string_view, 13> levelObjectives;
  };
};

}  // namespace fm

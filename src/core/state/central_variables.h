#pragma once

#include <string>

#include "platform/base/launch_state.h"
#include "platform/base/named_enum.h"

namespace fm {

// The numbers of these values travel between devices.
NAMED_ENUM(gType, single, multi, none);
NAMED_ENUM(MP_MODE, Theif, Neighbor, None);
NAMED_ENUM(MP_TYPE, QuickMatch, PrivateMatch, None);
NAMED_ENUM(MP_TS, ReachRoom, CollectGiftBox, Escape);
NAMED_ENUM(Mission_State, PreLaunch, Started, TimeUp, Caught, Escaped, Left);

/// Which kind of game runs, and how the online match stands. It outlives scenes.
struct CentralVariables {
  CentralVariables() = delete;

  static inline gType& GAME_TYPE = LaunchState(gType::none);
  /// This device's role in a match.
  static inline MP_MODE& GAME_MODE = LaunchState(MP_MODE::None);
  static inline MP_TYPE& MULTIPLAYER_TYPE = LaunchState(MP_TYPE::None);
  static inline MP_TS& Tutorial_Step = LaunchState(MP_TS::ReachRoom);
  static inline Mission_State& Curr_Mission_State = LaunchState(Mission_State::PreLaunch);
  /// The match is against the computer-driven teacher.
  static inline bool& isLocalMultiplayer = LaunchState(false);
  /// A rewarded video has paid the next match's fee.
  static inline bool& WatchRewardedVideoToPlay = LaunchState(false);
  static inline std::string& MISSION_OBJECTIVE = LaunchState<std::string>();

  static constexpr int MaxPlayers = 2, MinPlayers = 2;
  static constexpr float TIME_REVIVE = 5;  // seconds
};

}  // namespace fm

#pragma once

#include "platform/base/launch_state.h"
#include "platform/network/network_view.h"
#include "platform/scene/signal.h"

namespace fm {

/// Carries what happens on the connection to the match and its screens.
struct MatchEventHandler {
  MatchEventHandler() = delete;

  /// The status texts. No screen shows them, so they are blank.
  struct CallBacks {
    static constexpr const char *Connecting = "", *RoomJoined = "", *WaitingForRoom = "", *OpponentFound = "",
                                *OpponentDisconneted = "", *Disconnected = "", *NetworkIssue = "";
  };

  static inline Signal<std::string>& myCallback = LaunchState<Signal<std::string>>();
  /// A room was joined; true when this device opened it.
  static inline Signal<bool>& master = LaunchState<Signal<bool>>();
  /// True for a match against the bot.
  static inline Signal<bool>& startGame = LaunchState<Signal<bool>>();
  static inline Signal<>& OpponentLeft = LaunchState<Signal<>>();
  /// This device is out of its room, by choice or not.
  static inline Signal<>& ConnectionDisconnected = LaunchState<Signal<>>();

  /// The network trial's way to call: through the view of the object named "Spawner", whatever `view` is.
  static void Call_RPC(NetworkView& view, const std::string& name, RemoteCallTarget target,
                       std::vector<wire::Argument> arguments = {});
};

}  // namespace fm

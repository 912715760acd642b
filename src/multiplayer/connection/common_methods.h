#pragma once

#include "core/state/central_variables.h"
#include "platform/network/network_view.h"

namespace fm {

struct CommonMethods {
  CommonMethods() = delete;

  /// Every remote call of a match goes through here, so that a match against the bot sends none.
  static void Call_RPC(NetworkView& view, const std::string& name, RemoteCallTarget target,
                       std::vector<wire::Argument> arguments = {});
  /// One line of the debug log.
  static void Log(std::string_view text);
  /// What this device's result screen says. Empty for a match that has not ended.
  static std::string GetResultStringForStatus(MP_MODE pWinner, Mission_State pMissionStats);
  /// For design events: this device's role, or "Connecting" before it has one.
  static std::string RoleName();
};

}  // namespace fm

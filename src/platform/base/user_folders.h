#pragma once

#include <string>

/// Where the game keeps what is the player's own, by the desktop's conventions.
namespace fm::UserFolders {

/// $XDG_DATA_HOME/frightmark, or ~/.local/share/frightmark: the profile.
std::string Data();
/// $XDG_STATE_HOME/frightmark, or ~/.local/state/frightmark: the log.
std::string State();

}  // namespace fm::UserFolders

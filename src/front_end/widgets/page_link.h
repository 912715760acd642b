#pragma once

#include <string>

namespace fm {

/// Opens a web page for the player, and says so on a toast when it cannot be shown, so that a button never seems to do
/// nothing.
void OpenPage(const std::string& address);

}  // namespace fm

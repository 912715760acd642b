#pragma once

#include <string>

namespace fm {

/// Opens a web page for the player. One that cannot be shown is written to the debug log; the player is shown nothing.
void OpenPage(const std::string& address);

}  // namespace fm

#pragma once

#include <string>
#include <vector>

namespace fm::playtest {

/// What would trouble a player on a phone of the screen's shape, a line for each.
std::vector<std::string> ScreenFlaws();

}  // namespace fm::playtest

#pragma once

#include <string_view>

namespace fm {

/// The task of a level (counted from 1), to stand beside its Chinese wording; empty for a level that has none.
std::string_view EnglishObjective(int episode, int level);

}  // namespace fm

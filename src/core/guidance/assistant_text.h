#pragma once

#include <string_view>

namespace fm::AssistantText {

/// The task of a level (counted from 1) in one sentence; empty for a level that has none.
std::string_view Of(int episode, int level);

}  // namespace fm::AssistantText

/*
 * Both lookups share one table, in which a key's number is the index, so each undoes the other.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <array>

namespace fm {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "Space", "Enter", "Esc", "Tab", "Shift", "Ctrl", "Alt", "Left", "Right", "Up", "Down", "Click", "RightClick"};
// clang-format on

}  // namespace

// at() throws std::out_of_range for a number beyond the table.
std::string_view KeyName(Key key) { return kNames.at(static_cast<std::size_t>(key)); }

// The match is exact, case included: "esc" finds nothing and gives nullopt.
std::optional<Key> KeyNamed(std::string_view name) {
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Key>(found - kNames.begin());
}

}  // namespace fm

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fm {

/// The keys that content can name. Letters go by their place on the keyboard, so WASD is WASD on any layout.
/// `Click` and `RightClick` are the mouse's buttons while it is captured; a free mouse is a finger instead.
// clang-format off
enum class Key : std::uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Space, Enter, Escape, Tab, Shift, Ctrl, Alt, Left, Right, Up, Down, Click, RightClick,
  Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// As content writes it and a button shows it: "E", "1", "Space", "Esc".
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace fm

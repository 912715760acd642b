#pragma once

#include "platform/base/named_enum.h"

namespace fm {

/// The keys that content can name. Letters go by their place on the keyboard, so WASD is WASD on any layout.
/// The digits come first, so that content can write them as numbers.
/// `Click` and `RightClick` are the mouse's buttons while it is captured; a free mouse is a finger instead.
NAMED_ENUM(Key, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, A, B, C, D, E, F, G, H,
           I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Enter, Escape, Tab, Shift, Ctrl, Alt, Left,
           Right, Up, Down, Click, RightClick);

inline constexpr int kKeyCount = static_cast<int>(Key::RightClick) + 1;

/// As a button shows it: "E", "1", "Esc".
inline std::string_view KeyCaption(Key key) {
  if (key == Key::Escape) return "Esc";
  const std::string_view name = EnumTableOf(key).NameOf(static_cast<int>(key));
  return name.starts_with("Digit") ? name.substr(name.size() - 1) : name;
}

}  // namespace fm

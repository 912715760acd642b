#pragma once

#include <optional>

#include "platform/base/named_enum.h"

namespace fm {

NAMED_ENUM(MenuTab, NONE, COINS_MENU, STARS_MENU, ENERGY_MENU, NOT_ENOUGH_COINS_MENU, NOT_ENOUGH_STARS_MENU);

/// The store's buttons number its three pages from 0.
inline std::optional<MenuTab> PageAt(int index) {
  return index >= 0 && index <= 2 ? EnumFromNumber<MenuTab>(index + 1) : std::nullopt;
}

}  // namespace fm

#pragma once

#include "platform/base/named_enum.h"

namespace fm {

NAMED_ENUM(MenuTab, NONE, COINS_MENU, STARS_MENU, ENERGY_MENU, NOT_ENOUGH_COINS_MENU, NOT_ENOUGH_STARS_MENU);

}  // namespace fm

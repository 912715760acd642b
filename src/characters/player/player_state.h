#pragma once

#include "platform/base/named_enum.h"

namespace fm {

/// The player's condition. A shock or a bite ends the level; `NONE` is "no change" in an item's dependencies.
NAMED_ENUM(PlayerState, NORMAL, CROUCH, LOW_ENERGY, ELECTRIC_SHOCK, FALLEN, NONE, LIZZARDBITTEN);

}  // namespace fm

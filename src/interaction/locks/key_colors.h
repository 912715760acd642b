#pragma once

#include "platform/base/named_enum.h"

namespace fm {

/// The colour of a door's padlock. Profiles hold these numbers.
NAMED_ENUM(doorKeyColor, RED, GREEN, BLUE);
/// The colour of a cupboard's padlock.
NAMED_ENUM(ChokeyKeyColor, RED, GREEN, BLUE);

}  // namespace fm

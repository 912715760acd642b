#pragma once

#include "platform/base/named_enum.h"

namespace fm {

/// Why a level was lost: the player was caught or hurt, or the teacher saw through the prank.
NAMED_ENUM(LevelFailCase, PrankFailed, PrankDetected);

}  // namespace fm

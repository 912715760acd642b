#pragma once

#include "platform/scene/ref.h"
#include "platform/timing/routine.h"

namespace fm {

class Text;

/// Shows `seconds`, and one less after each second of game time. It ends as it writes 0.
Routine CountDown(Ref<Text> figure, int seconds);

}  // namespace fm

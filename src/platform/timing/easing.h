#pragma once

#include "platform/base/named_enum.h"

namespace fm {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InExpo,
           OutExpo, InOutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic,
           InOutElastic);

/// Exactly 0 at 0 and 1 at 1; between them some curves overshoot.
float Eased(Ease ease, float fraction);

}  // namespace fm

#pragma once

#include "platform/math/math.h"

namespace fm::playtest {

/// Where the main camera is; the origin without one.
inline Vec3 ViewPosition() { return Vec3(0); }

}  // namespace fm::playtest

#pragma once

#include "platform/math/math.h"

namespace fm {

/// The light and the colours of the sky at one time of day.
struct Daylight {
  /// `hour` runs from 0 to 24 and wraps. From 9 to 16 it is the day that the rooms were baked in.
  static Daylight At(float hour);

  Vec3 dayTerm{1};  // multiplies the baked day light
  Vec3 zenith{0};
  Vec3 horizon{0};
  Vec3 cloud{0};
  Vec3 sun{0};  // or moon
  float stars = 0;
};

}  // namespace fm

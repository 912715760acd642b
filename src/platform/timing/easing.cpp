#include "platform/timing/easing.h"

#include <array>

#include "platform/math/math.h"

namespace fm {
namespace {

/// A ball that is dropped and bounces three times, run backwards.
float BounceIn(float t) {
  const float x = (1 - t) * 2.75f;
  if (x < 1) return 1 - x * x;
  const auto arc = [x](float middle, float halfWidth) { return halfWidth * halfWidth - (x - middle) * (x - middle); };
  return x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

/// The "in" form of each family, in the order of `Ease`; the other two forms mirror it.
constexpr std::array<float (*)(float), 7> kFamilies = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    BounceIn,
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }};

}  // namespace

float Eased(Ease ease, float fraction) {
  if (ease == Ease::Linear || fraction <= 0 || fraction >= 1) return Clamp01(fraction);
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(fraction);
  if (index % 3 == 1) return 1 - in(1 - fraction);
  return fraction < 0.5f ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
}

}  // namespace fm

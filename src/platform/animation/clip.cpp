/*
 * Samples keyed tracks and thins out their keys. Both methods need rising times, a value for each
 * time and at least one key. Both go through BlendValue, so what Simplify measures is what Sample
 * will later return.
 */
#include "platform/animation/clip.h"

#include <algorithm>

namespace fm {

Vec4 Track::Sample(float time) const {
  const size_t last = times.size() - 1;
  if (last == 0 || time <= times[0]) return values[0];
  if (time >= times[last]) return values[last];

  // The returns above leave a time strictly inside the range, so both neighbours exist. With keys
  // at 0, 1 and 2, time 1.5 gives key 1 and fraction 0.5.
  const size_t key = std::ranges::upper_bound(times, time) - times.begin() - 1;
  if (stepped) return values[key];
  return BlendValue(property, values[key], values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
}

void Track::Simplify() {
  constexpr float kTolerance = 3e-4f;  // metres, or a thirtieth of a degree
  constexpr size_t kLongestSkip = 16;  // keys
  const auto differs = [this](const Vec4& value) { return glm::distance(value, values[0]) > 1e-5f; };
  const auto canSkipBetween = [&](size_t from, size_t to) {
    for (size_t key = from + 1; key < to; ++key) {
      const float fraction = stepped ? 0 : (times[key] - times[from]) / (times[to] - times[from]);
      const float error = glm::distance(BlendValue(property, values[from], values[to], fraction), values[key]);
      // Written as a negation so that an error that is not a number keeps the key.
      if (!(error <= kTolerance)) return false;
    }
    return to - from <= kLongestSkip;
  };

  const size_t count = std::ranges::any_of(values, differs) ? times.size() : 1;
  size_t kept = 1;
  // Four keys on a straight line shrink to the first and the last. `kept` does not overtake `key`,
  // so keys still to be read are not overwritten.
  for (size_t key = 1, from = 0; key < count; ++key) {
    if (key + 1 < count && canSkipBetween(from, key + 1)) continue;
    from = key;
    times[kept] = times[key];
    values[kept++] = values[key];
  }
  times = std::vector(times.begin(), times.begin() + static_cast<ptrdiff_t>(kept));
  values = std::vector(values.begin(), values.begin() + static_cast<ptrdiff_t>(kept));
}

}  // namespace fm

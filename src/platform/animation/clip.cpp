#include "platform/animation/clip.h"

#include <algorithm>

namespace fm {

Vec4 Track::Sample(float time) const {
  const size_t last = times.size() - 1;
  if (last == 0 || time <= times[0]) return values[0];
  if (time >= times[last]) return values[last];

  // Keys are nearly always evenly spaced, which makes the first guess right.
  const float share = (time - times[0]) / (times[last] - times[0]);
  size_t key = std::min(static_cast<size_t>(share * static_cast<float>(last)), last - 1);
  while (times[key] > time) --key;
  while (times[key + 1] <= time) ++key;
  if (stepped) return values[key];
  return BlendValue(property, values[key], values[key + 1], (time - times[key]) / (times[key + 1] - times[key]));
}

void Track::Simplify() {
  const auto differs = [this](const Vec4& value) { return glm::distance(value, values[0]) > 1e-5f; };
  if (std::ranges::any_of(values, differs)) return;
  times = std::vector{times[0]};
  values = std::vector{values[0]};
}

}  // namespace fm

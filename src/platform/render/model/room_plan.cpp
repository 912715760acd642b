/*
 * Blends baked light from the eight lattice samples around a point, and answers distance, overlap
 * and volume by going through the room's boxes.
 */
#include "platform/render/model/room_plan.h"

#include <algorithm>

namespace fm {

BakedLight LightGrid::Sample(Vec3 point) const {
  if (samples.empty()) return {};
  const glm::ivec3 last = size - 1;
  // With 5 points along 8 metres, a point 3 metres in lands at 3 / 8 * 4 = 1.5, midway between
  // samples 1 and 2. The lower bound on the size avoids dividing by zero for a flat box.
  const Vec3 at = glm::clamp((point - box.least) / glm::max(box.Size(), 1e-3f), 0.0f, 1.0f) * Vec3(last);
  const glm::ivec3 first(at);
  BakedLight sum{Vec3(0), Vec3(0)};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vec3 nearness = 1.0f - glm::abs(at - Vec3(first + step));
    // At the far edge first + 1 lies outside the lattice; its weight is 0, and the minimum keeps
    // the read in range.
    const glm::ivec3 cell = glm::min(first + step, last);
    const BakedLight& sample = samples[(cell.z * size.y + cell.y) * size.x + cell.x];
    const float weight = nearness.x * nearness.y * nearness.z;
    sum.day += sample.day * weight;
    sum.lamp += sample.lamp * weight;
  }
  return sum;
}

float RoomPlan::DistanceTo(Vec3 point) const {
  float nearest = std::numeric_limits<float>::max();
  for (const Extent& box : boxes) nearest = std::min(nearest, box.DistanceTo(point));
  return nearest;
}

bool RoomPlan::Overlaps(const Extent& extent) const {
  return std::ranges::any_of(boxes, [&](const Extent& box) { return box.Overlaps(extent); });
}

float RoomPlan::Volume() const {
  float volume = 0;
  for (const Extent& box : boxes) volume += box.Size().x * box.Size().y * box.Size().z;
  return volume;
}

}  // namespace fm

#include "platform/timing/random_source.h"

namespace fm {

// SplitMix64: small, well mixed even for neighbouring seeds, and the same with every standard library.
uint64_t RandomSource::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9U;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111ebU;
  return bits ^ bits >> 31;
}

int RandomSource::Int(int least, int limit) {
  if (limit <= least) return least;
  return static_cast<int>(least + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{limit} - least)));
}

float RandomSource::Float(float least, float greatest) {
  return Lerp(least, greatest, static_cast<float>(Next() >> 40) / (1 << 24));
}

Vec3 RandomSource::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace fm

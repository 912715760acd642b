/*
 * Blends the sky's colours in straight lines between fixed keys over the day. `At` wraps the hour,
 * finds the two keys around it and mixes each member by the same share.
 */
#include "platform/render/daylight.h"

#include <algorithm>
#include <array>

namespace fm {
namespace {

constexpr Daylight kNight{{0.05f, 0.075f, 0.2f}, {0.05f, 0.06f, 0.2f}, {0.2f, 0.2f, 0.44f},
                          {0.27f, 0.28f, 0.5f},  {0.92f, 0.95f, 1},    1};
constexpr Daylight kDawn{{0.66f, 0.5f, 0.52f}, {0.42f, 0.55f, 0.9f}, {1, 0.76f, 0.68f},
                         {1, 0.88f, 0.86f},    {1, 0.92f, 0.7f},     0};
constexpr Daylight kDay{{1, 1, 1}, {0.27f, 0.62f, 1}, {0.76f, 0.93f, 1}, {1, 1, 1}, {1, 0.98f, 0.76f}, 0};
constexpr Daylight kDusk{{0.72f, 0.4f, 0.3f}, {0.36f, 0.3f, 0.68f}, {1, 0.62f, 0.38f},
                         {1, 0.74f, 0.66f},   {1, 0.86f, 0.5f},     0};

struct Key {
  float hour;
  Daylight light;
};

// The hours must ascend, and the first and last keys must hold the same light, or the sky would
// jump at midnight.
constexpr std::array<Key, 8> kKeys{
    {{0, kNight}, {4.5f, kNight}, {6.5f, kDawn}, {9, kDay}, {16, kDay}, {18.5f, kDusk}, {20.5f, kNight}, {24, kNight}}};

}  // namespace

Daylight Daylight::At(float hour) {
  hour = glm::mod(hour, 24.0f);
  // Leaving the end keys out of the search means that `next` always has a key before it and is
  // never past the end. At 7.75 the keys are 6.5 and 9, so the share is 1.25 / 2.5 = 0.5.
  const Key* next = std::ranges::upper_bound(kKeys.begin() + 1, kKeys.end() - 1, hour, {}, &Key::hour);
  const Key* previous = next - 1;
  const float share = (hour - previous->hour) / (next->hour - previous->hour);
  const auto mixed = [&](auto Daylight::*member) {
    return previous->light.*member + (next->light.*member - previous->light.*member) * share;
  };
  return {mixed(&Daylight::dayTerm), mixed(&Daylight::zenith), mixed(&Daylight::horizon),
          mixed(&Daylight::cloud),   mixed(&Daylight::sun),    mixed(&Daylight::stars)};
}

}  // namespace fm

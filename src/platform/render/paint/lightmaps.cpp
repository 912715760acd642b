#include "platform/render/paint/lightmaps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace fm {
namespace {

/// Slowly changing levels cause a new mix only when the step can be seen.
LightLevels Stepped(const LightLevels& levels) {
  constexpr float kSteps = 64;
  const Vec3 day = glm::round(glm::sqrt(levels.day) * kSteps) / kSteps;
  return {day * day, std::round(levels.lamp * kSteps) / kSteps};
}

}  // namespace

Bitmap MixLightmaps(const Bitmap& day, const Bitmap& lamp, const LightLevels& levels) {
  Bitmap mixed = day;
  std::array<std::array<uint8_t, 256>, 256> sums;
  for (int channel = 0; channel < 3; ++channel) {
    for (int i = 0; i < 256; ++i) {
      for (int j = 0; j < 256; ++j) {
        const float sum = static_cast<float>(i * i) * levels.day[channel] + static_cast<float>(j * j) * levels.lamp;
        sums[i][j] = static_cast<uint8_t>(std::min(std::sqrt(sum) + 0.5f, 255.0f));
      }
    }
    for (size_t i = channel; i < mixed.bytes.size(); i += Bitmap::kChannels) {
      mixed.bytes[i] = sums[day.bytes[i]][lamp.bytes[i]];
    }
  }
  return mixed;
}

const gl::Texture& Lightmaps::Get(const std::string& path, const LightLevels& levels) {
  Entry& entry = entries_[path];
  const LightLevels stepped = Stepped(levels);
  if (entry.texture && entry.levels == stepped) return *entry.texture;

  if (entry.day.bytes.empty()) {
    entry.lamp = Bitmap::Load(path + "_lamp.png");
    entry.day = Bitmap::Load(path + "_day.png");
  }
  if (entry.day.size != entry.lamp.size) throw std::runtime_error(path + "_lamp.png: not the size of its day lightmap");
  const Bitmap mixed = MixLightmaps(entry.day, entry.lamp, stepped);
  entry.levels = stepped;
  if (entry.texture) {
    entry.texture->Write(mixed);
  } else {
    entry.texture.emplace(mixed);
    entry.day = {};
    entry.lamp = {};
  }
  return *entry.texture;
}

}  // namespace fm

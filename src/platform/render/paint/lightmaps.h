#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/paint/surface.h"

namespace fm {

/// Adds a day and a lamp lightmap, each at its level. All three hold sqrt(light / 4).
Bitmap MixLightmaps(const Bitmap& day, const Bitmap& lamp, const LightLevels& levels);

/// Keeps each lightmap mixed for the present levels, so that a pixel costs one look-up and not two.
class Lightmaps {
 public:
  /// `path` is that of the two files, up to "_day.png".
  const gl::Texture& Get(const std::string& path, const LightLevels& levels);

 private:
  struct Entry {
    std::optional<gl::Texture> texture;
    LightLevels levels;
    // Kept only once the levels have changed, which in most rooms they never do.
    Bitmap day;
    Bitmap lamp;
  };

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace fm

#pragma once

#include <future>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/render/paint/surface.h"

namespace fm {

/// Adds a day and a lamp lightmap, each at its level. All three hold sqrt(light / 4).
Bitmap MixLightmaps(const Bitmap& day, const Bitmap& lamp, const LightLevels& levels);

/// Keeps each lightmap mixed for the present levels, so that a pixel costs one look-up and not two. The house's would
/// take more memory than the game may, so those that were drawn longest ago give way once a budget is full.
class Lightmaps {
 public:
  void BeginFrame();
  /// `path` is that of the two files, up to "_day.png".
  const gl::Texture& Get(const std::string& path, const LightLevels& levels);
  /// Has it mixed on another thread before it is seen, and tells whether that is done.
  bool Prepare(const std::string& path, const LightLevels& levels);
  /// Of the textures that are kept, as the frame began.
  int64_t KeptTexels() const { return keptTexels_; }

 private:
  struct Terms {
    static Terms Load(const std::string& path);

    Bitmap day;
    Bitmap lamp;
  };
  struct Entry {
    void Store(const Bitmap& mixed, const LightLevels& mixedFor);

    std::optional<gl::Texture> texture;
    LightLevels levels;
    /// Kept only while the levels are changing before the player's eyes.
    std::optional<Terms> terms;
    int64_t lastMixed = -1;  // the frame in which `Get` did
    int64_t lastDrawn = -1;  // the frame in which `Get` was last asked for it
    bool gaveWay = false;    // to the budget; it is mixed again only when it is drawn
  };
  struct Mixing {
    Entry* entry;
    LightLevels levels;
    int64_t begun;  // a frame
    std::future<Bitmap> mixed;
  };

  void KeepToBudget();

  std::unordered_map<std::string, Entry> entries_;
  std::optional<Mixing> mixing_;
  int64_t frame_ = 0;
  int64_t keptTexels_ = 0;
};

}  // namespace fm

#pragma once

#include "platform/render/paint/depth_cover.h"
#include "platform/render/paint/sky_painter.h"
#include "platform/render/paint/sprite_painter.h"
#include "platform/render/paint/surface_gatherer.h"
#include "platform/render/paint/surface_painter.h"
#include "platform/render/paint/warm_up.h"

namespace fm {

/// Draws what one camera sees into the framebuffer that is bound.
class ViewPainter {
 public:
  explicit ViewPainter(DrawCounts& counts) : surfaces_(pictures_, lightmaps_, counts), sprites_(counts), sky_(counts) {}

  void BeginFrame();
  /// Whether the warm-up has nothing left to do, so that a frame in which no camera draws may be left undrawn.
  bool IsIdle() const { return warmUp_.IsIdle(); }
  /// Nothing is drawn in the `covered` rectangles of pixels: x, y, width and height.
  void Draw(const Camera& camera, glm::ivec4 viewport, bool flipped, std::span<const glm::ivec4> covered = {});

  SpritePainter& Sprites() { return sprites_; }

 private:
  void Clear(const Camera& camera, const View& view, std::span<const glm::ivec4> covered);
  void DrawShadows(const Camera& camera, const View& view, const RoomMap::Sight& sight);
  void DrawParticles(const Camera& camera, const View& view, const RoomMap::Sight& sight);
  const gl::Texture& ParticleTexture(const Picture& picture);

  Daylight daylight_;
  SurfaceGatherer gatherer_;
  SurfacePictures pictures_;
  Lightmaps lightmaps_;
  SurfacePainter surfaces_;
  WarmUp warmUp_{surfaces_, pictures_, lightmaps_};
  SpritePainter sprites_;
  SkyPainter sky_;
  DepthCover depthCover_;
  std::unordered_map<std::string, std::shared_ptr<const SurfacePicture>> particlePictures_;
  std::string scene_;
};

}  // namespace fm

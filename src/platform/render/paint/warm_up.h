#pragma once

#include <set>

#include "platform/render/gl/render_target.h"
#include "platform/render/paint/surface_painter.h"

namespace fm {

struct Model;

/// Gets the preloaded models ready to be drawn, a little in each frame, so that neither the first level nor the first
/// sight of a room waits for pictures to be decoded or shaders to be compiled.
class WarmUp {
 public:
  WarmUp(SurfacePainter& painter, SurfacePictures& pictures, Lightmaps& lightmaps)
      : painter_(painter), pictures_(pictures), lightmaps_(lightmaps) {}

  /// Before the frame is drawn: it spoils a pixel of the window. `day` is the strength of the day term.
  void Step(Vec3 day);
  /// Whether the last whole round of steps found nothing to do, so that a frame may be left undrawn.
  bool IsIdle() const;

 private:
  bool PrepareTextures(const Model& model, const LightLevels& levels);
  /// Compiles one shader that the model needs, and tells whether none was left.
  bool PrepareShaders(const Model& model, const LightLevels& levels);
  void Rehearse(const Surface& surface);

  SurfacePainter& painter_;
  SurfacePictures& pictures_;
  Lightmaps& lightmaps_;
  gl::RenderTarget offscreen_{glm::ivec2(1), gl::AffordableSamples()};
  std::set<std::pair<int, bool>> rehearsed_;
  /// It goes round and round, since lightmaps also grow stale when the light changes.
  size_t turn_ = 0;
  size_t idleSteps_ = 0;  // in a row
};

}  // namespace fm

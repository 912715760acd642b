#pragma once

#include <vector>

#include "platform/render/paint/surface.h"
#include "platform/render/paint/view.h"
#include "platform/render/stage.h"

namespace fm {

/// Finds the surfaces that a camera sees, lights them and puts them in order. It needs no OpenGL.
class SurfaceGatherer {
 public:
  /// `day` is the strength of the day term.
  void BeginFrame(Vec3 day);

  /// By pass, and within each in the best order. They hold until the next call.
  std::span<const Surface> Gather(const Camera& camera, const View& view, const RoomMap::Sight& sight);

  /// What multiplies the linear colour of something that moves.
  Vec3 LightOnMoving(Vec3 point) const;

 private:
  struct Pose {
    const MeshRenderer* renderer = nullptr;
    std::vector<VertexPlace> places;
  };

  RoomMap::Cells CellsOf(const MeshRenderer& renderer, const Extent& extent, Vec3 eye) const;
  std::span<const VertexPlace> Deformed(const MeshRenderer& renderer);
  /// What all of a renderer's surfaces have in common.
  Surface Shared(const MeshRenderer& renderer, const Extent& extent, Vec3 eye, bool studioLight) const;
  void AddPointLights(Surface& surface, const Extent& extent, RoomMap::Cells cells) const;
  void AddSubmeshes(const MeshRenderer& renderer, const Surface& shared, const View& view, float pixelAngle);

  Vec3 day_{1};
  std::vector<Surface> surfaces_;
  // The first `poseCount_` are of this frame; the rest only keep their memory.
  std::vector<Pose> poses_;
  size_t poseCount_ = 0;
  std::vector<float> morphWeights_;
};

}  // namespace fm

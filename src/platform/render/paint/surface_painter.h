#pragma once

#include <unordered_map>

#include "platform/render/culling/triangle_culler.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/device.h"
#include "platform/render/paint/lightmaps.h"
#include "platform/render/paint/surface_merger.h"
#include "platform/render/paint/surface_pictures.h"
#include "platform/render/paint/surface_shader.h"

namespace fm {

/// Draws surfaces, and owns the shaders and buffers that they need.
class SurfacePainter {
 public:
  /// A mesh's places and paints, laid out for the surface shader's inputs.
  struct MeshBuffers {
    MeshBuffers();

    gl::VertexArray layout;
    gl::Buffer places;
    gl::Buffer paints;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    bool deformed = false;
  };

  SurfacePainter(SurfacePictures& pictures, Lightmaps& lightmaps, DrawCounts& counts)
      : pictures_(pictures), lightmaps_(lightmaps), counts_(counts) {}

  /// The frame's first triangles are flushed sooner than the rest.
  void BeginFrame();

  /// In order, but those that can be merged go with the first of their kind. Sets culling, blending and depth writing
  /// as they need them, and leaves them so.
  void Draw(std::span<const Surface> surfaces, const View& view);

 private:
  bool Merges(const Surface& surface) const;
  /// The triangles that can show; they hold until the next call.
  std::span<const VertexIndex> TrianglesOf(const Surface& surface, const View& view);
  void DrawAlone(const Surface& surface, const View& view);
  void DrawMerged(const Surface& first, const View& view);
  /// From the buffers that are bound.
  /// Indices of the type given, from the bound buffer.
  template <class Index>
  void DrawTriangles(const Surface& surface, const View& view, size_t firstIndex, size_t indexCount);
  MeshBuffers& BuffersFor(const Mesh& mesh);
  void BindTextures(const Surface& surface);
  void Stream(gl::Buffer& buffer, const auto& items) const {
    software_ ? buffer.Overwrite(items) : buffer.Upload(items, GL_STREAM_DRAW);
  }

  SurfacePictures& pictures_;
  Lightmaps& lightmaps_;
  DrawCounts& counts_;
  /// A graphics card would rather have whole meshes than new indices in every frame.
  const bool software_ = gl::IsSoftware();
  int trianglesUnflushed_ = 0;
  TriangleCuller culler_;
  SurfaceMerger merger_;
  MeshBuffers mergedBuffers_;
  std::vector<bool> drawn_;
  std::unordered_map<int, SurfaceShader> shaders_;
  std::unordered_map<const Mesh*, MeshBuffers> meshes_;
};

}  // namespace fm

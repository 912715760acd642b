#pragma once

#include <unordered_map>

#include "platform/render/culling/triangle_culler.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/device.h"
#include "platform/render/paint/lightmaps.h"
#include "platform/render/paint/surface_pictures.h"
#include "platform/render/paint/surface_shader.h"

namespace fm {

/// Draws surfaces, and owns the shaders, buffers and lightmaps that they need.
class SurfacePainter {
 public:
  SurfacePainter(SurfacePictures& pictures, DrawCounts& counts) : pictures_(pictures), counts_(counts) {}

  /// Sets culling, blending and depth writing as the surface needs them, and leaves them so.
  void Draw(const Surface& surface, const View& view);

 private:
  struct MeshBuffers {
    gl::VertexArray layout;
    gl::Buffer places;
    gl::Buffer paints;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    bool deformed = false;
  };

  const SurfaceShader& ShaderFor(const Surface& surface);
  MeshBuffers& BuffersFor(const Mesh& mesh);
  void BindTextures(const Surface& surface);

  SurfacePictures& pictures_;
  DrawCounts& counts_;
  /// A graphics card would rather have whole meshes than new indices in every frame.
  const bool cullsTriangles_ = gl::IsSoftware();
  TriangleCuller culler_;
  Lightmaps lightmaps_;
  std::unordered_map<int, SurfaceShader> shaders_;
  std::unordered_map<const Mesh*, MeshBuffers> meshes_;
};

}  // namespace fm

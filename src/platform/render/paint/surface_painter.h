#pragma once

#include <unordered_map>

#include "platform/render/culling/triangle_culler.h"
#include "platform/render/gl/buffer.h"
#include "platform/render/gl/device.h"
#include "platform/render/paint/lightmaps.h"
#include "platform/render/paint/surface_shader.h"

namespace fm {

/// Draws surfaces, and owns the shaders, buffers and textures that they need.
class SurfacePainter {
 public:
  explicit SurfacePainter(DrawCounts& counts) : counts_(counts) {}

  /// Loads all that the surface needs, so that drawing it later does not stall a frame.
  void Prepare(const Surface& surface);
  /// Sets culling, blending and depth writing as the surface needs them, and leaves them so.
  void Draw(const Surface& surface, const View& view);

  const gl::Texture& PictureTexture(const SurfacePicture& picture);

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

  DrawCounts& counts_;
  /// A graphics card would rather have whole meshes than new indices in every frame.
  const bool cullsTriangles_ = gl::IsSoftware();
  TriangleCuller culler_;
  Lightmaps lightmaps_;
  std::unordered_map<int, SurfaceShader> shaders_;
  std::unordered_map<const Mesh*, MeshBuffers> meshes_;
  std::unordered_map<std::string, gl::Texture> pictures_;
};

}  // namespace fm

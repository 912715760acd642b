#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/paint/surface.h"
#include "platform/render/paint/view.h"

namespace fm {

/// One variant of the shader that draws meshes. Each does only what its surfaces need, since in software every
/// instruction and every value handed to the fragment stage is paid for.
class SurfaceShader {
 public:
  /// The locations of the shader's inputs.
  enum Input : GLuint { kPosition, kNormal, kUv, kLightmapUv, kColor, kDay, kLamp };
  enum TextureUnit { kPictureUnit, kLightmapUnit };

  /// Surfaces with the same number share a shader.
  static int VariantOf(const Surface& surface);
  /// Where the key light on something that moves comes from.
  static Vec3 KeyOf(const Surface& surface, const View& view);

  explicit SurfaceShader(const Surface& example);

  void Use(const Surface& surface, const View& view) const;

 private:
  gl::Program program_;
  GLint toClip_ = program_.Uniform("toClip");
  GLint toWorld_ = program_.Uniform("toWorld");
  GLint normalToWorld_ = program_.Uniform("normalToWorld");
  GLint eye_ = program_.Uniform("eye");
  GLint vignette_ = program_.Uniform("vignette");
  GLint tint_ = program_.Uniform("tint");
  GLint vertexColors_ = program_.Uniform("vertexColors");
  GLint uvTransform_ = program_.Uniform("uvTransform");
  GLint dayLevel_ = program_.Uniform("dayLevel");
  GLint lampLevel_ = program_.Uniform("lampLevel");
  GLint light_ = program_.Uniform("light");
  GLint key_ = program_.Uniform("key");
  GLint rim_ = program_.Uniform("rim");
  GLint shiny_ = program_.Uniform("shiny");
  GLint outline_ = program_.Uniform("outline");
  GLint pointPlaces_ = program_.Uniform("pointPlaces");
  GLint pointColors_ = program_.Uniform("pointColors");
};

}  // namespace fm

#pragma once

#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/gl/name.h"

namespace fm::gl {

/// A picture and its halvings, down to one pixel. They are made here, where another thread can do it, because a
/// software driver takes several times as long.
using Mipmaps = std::vector<Bitmap>;
Mipmaps MakeMipmaps(Bitmap bitmap);

/// An RGBA texture. Coordinate (0, 0) is the picture's top left corner.
class Texture {
 public:
  /// With undefined contents.
  explicit Texture(glm::ivec2 size) : Texture(size, 1, false) {}
  explicit Texture(const Bitmap& bitmap, bool repeats = false) : Texture(std::span(&bitmap, 1), repeats) {}
  Texture(std::span<const Bitmap> mipmaps, bool repeats);

  /// Overwrites the rectangle whose top left corner is `corner`.
  void Write(const Bitmap& bitmap, glm::ivec2 corner = glm::ivec2(0));
  void Bind(int unit = 0) const;

  GLuint Id() const { return name_.Id(); }
  glm::ivec2 Size() const { return size_; }

 private:
  Texture(glm::ivec2 size, int levels, bool repeats);

  Name<glGenTextures, glDeleteTextures> name_;
  glm::ivec2 size_;
};

}  // namespace fm::gl

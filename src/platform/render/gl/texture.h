#pragma once

#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/gl/name.h"

namespace fm::gl {

/// Texels as a texture keeps them. A software driver holds every texel in main memory, so there an opaque picture
/// goes in 16 bits: 5 for red, 6 for green and 5 for blue, dithered so that gradients show no bands.
struct Texels {
  /// Packs the bitmap if `packs` and it is wholly opaque; otherwise copies its RGBA bytes.
  static Texels Of(const Bitmap& bitmap, bool packs);

  glm::ivec2 size{0};
  bool packed = false;
  std::vector<uint8_t> bytes;
};

/// A picture and its halvings, down to one pixel. They are made here, where another thread can do it, because a
/// software driver takes several times as long. All are packed, or none.
using Mipmaps = std::vector<Texels>;
Mipmaps MakeMipmaps(Bitmap bitmap, bool packs);

/// An RGBA texture, or a packed RGB one. Coordinate (0, 0) is the picture's top left corner.
class Texture {
 public:
  /// With undefined contents.
  explicit Texture(glm::ivec2 size, bool packed = false) : Texture(size, 1, packed, false) {}
  explicit Texture(const Bitmap& bitmap, bool repeats = false);
  Texture(std::span<const Texels> mipmaps, bool repeats);

  /// Overwrites the rectangle whose top left corner is `corner` of a texture that is not packed.
  void Write(const Bitmap& bitmap, glm::ivec2 corner = glm::ivec2(0));
  void Bind(int unit = 0) const;

  GLuint Id() const { return name_.Id(); }
  glm::ivec2 Size() const { return size_; }

 private:
  Texture(glm::ivec2 size, int levels, bool packed, bool repeats);

  Name<glGenTextures, glDeleteTextures> name_;
  glm::ivec2 size_;
  bool packed_;
};

}  // namespace fm::gl

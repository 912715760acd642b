/*
 * Turns bitmaps into texels, either as RGBA bytes or packed into 16 bits, and uploads them into
 * textures of fixed size and format. `MakeMipmaps` and `Texels::Of` make no GL calls, while the
 * `Texture` members need a current context. Every constructor ends up in the private one, which
 * allocates the storage and leaves the texture bound for the upload that follows.
 */
#include "platform/render/gl/texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/render/gl/device.h"

namespace fm::gl {
namespace {

/// An ordered dither in sixteenths of a step.
constexpr std::array<std::array<int, 4>, 4> kDither{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

bool IsOpaque(const Bitmap& bitmap) {
  for (size_t i = 3; i < bitmap.bytes.size(); i += Bitmap::kChannels) {
    if (bitmap.bytes[i] != 255) return false;
  }
  return true;
}

/// A channel of 8 bits in `bits`, nudged up by the dither: each of the 2^bits - 1 steps spans 255 / (2^bits - 1).
uint16_t Quantise(uint8_t value, int bits, int dither) {
  // For 128 in 5 bits, 128 * 31 / 255 is about 15.56. Dithers 0 to 7 therefore give 15 and 8 to 15
  // give 16, which averages out near the true value over a 4 by 4 block.
  const int most = (1 << bits) - 1;
  return static_cast<uint16_t>(std::min(most, (value * most * 16 + dither * 255) / (255 * 16)));
}

void Pack(const Bitmap& bitmap, Texels& texels) {
  texels.bytes.resize(static_cast<size_t>(bitmap.size.x) * bitmap.size.y * 2);
  // GL reads each packed texel as a 16-bit number in the machine's own byte order, with red in the
  // top bits, so whole numbers are written here and not single bytes.
  auto* out = reinterpret_cast<uint16_t*>(texels.bytes.data());
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const uint8_t* in = bitmap.At(x, y);
      const int dither = kDither[y % 4][x % 4];
      *out++ = static_cast<uint16_t>(Quantise(in[0], 5, dither) << 11 | Quantise(in[1], 6, dither) << 5 |
                                     Quantise(in[2], 5, dither));
    }
  }
}

// Writes to whichever texture is bound on the active unit, in the format that the texels carry.
void WriteLevel(int level, const Texels& texels, glm::ivec2 corner) {
  // Packed rows of an odd width end halfway through four bytes, and GL would skip to the next four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, texels.packed ? 2 : 4);
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, texels.size.x, texels.size.y,
                  texels.packed ? GL_RGB : GL_RGBA, texels.packed ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE,
                  texels.bytes.data());
}

}  // namespace

Texels Texels::Of(const Bitmap& bitmap, bool packs) {
  Texels texels{.size = bitmap.size, .packed = packs && IsOpaque(bitmap)};
  if (texels.packed) {
    Pack(bitmap, texels);
  } else {
    texels.bytes = bitmap.bytes;
  }
  return texels;
}

Mipmaps MakeMipmaps(Bitmap bitmap, bool packs) {
  // Settled on the full-size picture: if that has a translucent texel, no smaller level is packed
  // either, even one that comes out opaque. The levels have to agree because a texture has one
  // format for all of them.
  packs = packs && IsOpaque(bitmap);
  Mipmaps levels;
  while (true) {
    levels.push_back(Texels::Of(bitmap, packs));
    if (bitmap.size == glm::ivec2(1)) return levels;
    bitmap = bitmap.Halved();
  }
}

Texture::Texture(glm::ivec2 size, int levels, bool packed, bool repeats) : size_(size), packed_(packed) {
  Bind();
  // This storage is immutable: size, level count and format are fixed from here on, and only the
  // contents can change.
  glTexStorage2D(GL_TEXTURE_2D, levels, packed ? GL_RGB565 : GL_RGBA8, size.x, size.y);
  // Blending two levels doubles the cost of a look-up in software.
  const GLint mipmapFilter = IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? mipmapFilter : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Texture::Texture(const Bitmap& bitmap, bool repeats) : Texture(bitmap.size, 1, false, repeats) { Write(bitmap); }

// The list must not be empty, since its first entry sets the size and the format of the whole
// texture.
Texture::Texture(std::span<const Texels> mipmaps, bool repeats)
    : Texture(mipmaps.front().size, static_cast<int>(mipmaps.size()), mipmaps.front().packed, repeats) {
  for (int level = 0; level < std::ssize(mipmaps); ++level) WriteLevel(level, mipmaps[level], {0, 0});
}

// Touches the largest level only; any smaller levels keep what they had.
void Texture::Write(const Bitmap& bitmap, glm::ivec2 corner) {
  if (packed_) throw std::logic_error("an RGBA bitmap written into a packed texture");
  Bind();
  // Rows of four-byte texels meet any alignment.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.bytes.data());
}

// Leaves `unit` active. The constructors and `Write` bind to unit 0, and so displace the texture
// that was bound there.
void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_.Id());
}

}  // namespace fm::gl

#include "platform/render/gl/texture.h"

#include "platform/render/gl/device.h"

namespace fm::gl {
namespace {

void WriteLevel(int level, const Bitmap& bitmap, glm::ivec2 corner) {
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.bytes.data());
}

}  // namespace

Mipmaps MakeMipmaps(Bitmap bitmap) {
  Mipmaps levels;
  levels.push_back(std::move(bitmap));
  while (levels.back().size != glm::ivec2(1)) levels.push_back(levels.back().Halved());
  return levels;
}

Texture::Texture(glm::ivec2 size, int levels, bool repeats) : size_(size) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  // Blending two levels doubles the cost of a look-up in software.
  const GLint mipmapFilter = IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? mipmapFilter : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Texture::Texture(std::span<const Bitmap> mipmaps, bool repeats)
    : Texture(mipmaps.front().size, static_cast<int>(mipmaps.size()), repeats) {
  for (int level = 0; level < std::ssize(mipmaps); ++level) WriteLevel(level, mipmaps[level], {0, 0});
}

void Texture::Write(const Bitmap& bitmap, glm::ivec2 corner) {
  Bind();
  WriteLevel(0, bitmap, corner);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_.Id());
}

}  // namespace fm::gl

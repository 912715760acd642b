#include "platform/render/gl/texture.h"

#include <algorithm>
#include <bit>

#include "platform/render/gl/device.h"

namespace fm::gl {

Texture::Texture(glm::ivec2 size, Sampling sampling) : size_(size), mipmaps_(sampling.mipmaps) {
  Bind();
  const auto levels = static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
  glTexStorage2D(GL_TEXTURE_2D, mipmaps_ ? levels : 1, GL_RGBA8, size.x, size.y);
  // Blending two levels doubles the cost of a look-up in software.
  const GLint mipmapFilter = IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? mipmapFilter : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : Texture(bitmap.size, sampling) { Write(bitmap); }

void Texture::Write(const Bitmap& bitmap, glm::ivec2 corner) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.bytes.data());
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name_.Id());
}

const Texture& TextureCache::Get(const std::filesystem::path& file) {
  if (const auto found = textures_.find(file.native()); found != textures_.end()) return found->second;
  Bitmap bitmap = Bitmap::Load(file);
  bitmap.Premultiply();
  return textures_.try_emplace(file.native(), bitmap, sampling_).first->second;
}

}  // namespace fm::gl

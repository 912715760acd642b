#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/render/bitmap.h"
#include "platform/render/gl/name.h"

namespace fm::gl {

struct Sampling {
  bool repeat = false;
  bool mipmaps = false;
};

/// An RGBA texture. Coordinate (0, 0) is the picture's top left corner.
class Texture {
 public:
  /// With undefined contents.
  explicit Texture(glm::ivec2 size, Sampling sampling = {});
  explicit Texture(const Bitmap& bitmap, Sampling sampling = {});

  /// Overwrites the rectangle whose top left corner is `corner`.
  void Write(const Bitmap& bitmap, glm::ivec2 corner = glm::ivec2(0));
  void Bind(int unit = 0) const;

  GLuint Id() const { return name_.Id(); }
  glm::ivec2 Size() const { return size_; }

 private:
  Name<glGenTextures, glDeleteTextures> name_;
  glm::ivec2 size_;
  bool mipmaps_;
};

/// Loads each PNG file once, with premultiplied alpha: blend with GL_ONE, GL_ONE_MINUS_SRC_ALPHA.
class TextureCache {
 public:
  explicit TextureCache(Sampling sampling) : sampling_(sampling) {}

  /// The reference holds until Clear. Throws std::runtime_error, naming the file.
  const Texture& Get(const std::filesystem::path& file);
  void Clear() { textures_.clear(); }

 private:
  Sampling sampling_;
  std::unordered_map<std::string, Texture> textures_;
};

}  // namespace fm::gl

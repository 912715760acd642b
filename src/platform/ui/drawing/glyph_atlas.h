#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/gl/texture.h"
#include "platform/ui/area.h"

namespace fm {

class Font;

/// The letters that have been drawn, each at the size it was drawn in, on one texture.
class GlyphAtlas {
 public:
  struct Glyph {
    Area pixels;  // from the pen on the baseline, y up
    Area uv;
  };

  explicit GlyphAtlas(Font& font);

  /// `grow` is in half pixels. None when the texture is full: draw what is pending, `Clear`, and ask again.
  const Glyph* Find(char32_t letter, int size, int grow);
  void Clear();
  const gl::Texture& Texture() const { return texture_; }

 private:
  Font& font_;
  gl::Texture texture_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  glm::ivec2 pen_{0};
  int shelfHeight_ = 0;
};

}  // namespace fm

#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace fm {

/// One letter as coverage, a byte a pixel, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels from the pen to the left edge
  int top = 0;   // pixels from the baseline up to the top edge
  std::vector<std::uint8_t> coverage;
};

/// A typeface. Measuring needs no display, so layout is the same whether or not anything is drawn.
class Font {
 public:
  /// The typeface of the game, read once a run.
  static Font& Main();

  /// Throws `std::runtime_error` when the file is no font.
  explicit Font(const std::filesystem::path& file);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t letter) const;
  /// How far the letter moves the pen, as a fraction of the text size.
  float Advance(char32_t letter);
  /// The letter at `size` pixels, grown on all sides by so many half pixels: one, or an even number.
  GlyphBitmap Rasterise(char32_t letter, int size, int halfPixels);

 private:
  _TTF_Font* measuring_ = nullptr;
  _TTF_Font* drawing_ = nullptr;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace fm

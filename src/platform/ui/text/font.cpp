/*
 * Measures letters and turns them into coverage bitmaps with SDL_ttf. The same file is opened
 * twice: one handle stays at a large size for advances, the other is resized for each bitmap, so
 * drawing never disturbs measuring. Advances are cached by letter; bitmaps are made afresh at each
 * call. A grown letter is its body with an outline stroke laid over it.
 */
#include "platform/ui/text/font.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/base/data_files.h"

namespace fm {
namespace {

// SDL_ttf measures in whole pixels, so letters are measured large.
constexpr int kMeasuringSize = 1000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Render(TTF_Font* font, char32_t letter, int outline) {
  // The outline stays set on the font, so it is given anew for each rendering, zero included.
  TTF_SetFontOutline(font, outline);
  return {TTF_RenderGlyph32_Blended(font, letter, SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface};
}

// Adds a surface's alpha to the bitmap, shifted by `offset` both ways. The loop limits crop
// whatever would land outside the bitmap.
void Overlay(const SDL_Surface& surface, int offset, Uint32 divisor, GlyphBitmap& bitmap) {
  for (int y = 0; y < std::min(surface.h, bitmap.height - offset); ++y) {
    // `pitch` counts bytes and a pixel takes four, so rows may be padded.
    const auto* row = static_cast<const Uint32*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch / 4;
    for (int x = 0; x < std::min(surface.w, bitmap.width - offset); ++x) {
      std::uint8_t& pixel = bitmap.coverage[(y + offset) * bitmap.width + x + offset];
      // Body and stroke overlap, so their sum is held at 255 instead of wrapping round.
      pixel = static_cast<std::uint8_t>(std::min<Uint32>(255, pixel + (row[x] >> 24) / divisor));
    }
  }
}

}  // namespace

Font& Font::Main() {
  // Opened at the first call and kept until the program ends; a failed load throws from here.
  static Font font(DataFiles::FullPath("assets/fonts/main.ttf"));
  return font;
}

Font::Font(const std::filesystem::path& file) {
  TTF_Init();
  measuring_ = TTF_OpenFont(file.c_str(), kMeasuringSize);
  drawing_ = TTF_OpenFont(file.c_str(), kMeasuringSize);
  if (!measuring_ || !drawing_) {
    throw std::runtime_error(fmt::format("{}: cannot be read as a font: {}", file.string(), TTF_GetError()));
  }
  TTF_SetFontHinting(measuring_, TTF_HINTING_NONE);
  TTF_SetFontHinting(drawing_, TTF_HINTING_NONE);
}

Font::~Font() {
  TTF_CloseFont(drawing_);
  // Fonts must be closed before the library shuts down.
  TTF_CloseFont(measuring_);
  TTF_Quit();
}

bool Font::Has(char32_t letter) const { return TTF_GlyphIsProvided32(measuring_, letter) != 0; }

float Font::Advance(char32_t letter) {
  // One lookup both finds and inserts, so a letter is measured only once.
  const auto [entry, isNew] = advances_.try_emplace(letter, 0.0f);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_, letter, nullptr, nullptr, nullptr, nullptr, &advance);
    // The advance becomes a fraction of the font size: 550 at size 1000 gives 0.55.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t letter, int size, int halfPixels) {
  // Rounds up to whole pixels: 1 and 2 half pixels both grow by 1, and 3 by 2.
  const int grow = (halfPixels + 1) / 2;
  TTF_SetFontSize(drawing_, size);
  const Surface body = Render(drawing_, letter, 0);
  // A letter that cannot be rendered yields an empty bitmap.
  if (!body) return {};
  int minX = 0;
  int maxY = 0;
  // Read while the outline is still zero; rendering the stroke changes that.
  TTF_GlyphMetrics32(drawing_, letter, &minX, nullptr, nullptr, &maxY, nullptr);

  GlyphBitmap bitmap;
  bitmap.width = body->w + 2 * grow;
  bitmap.height = body->h + 2 * grow;
  // A letter reaching left of its origin, or above the ascent, moves the bitmap's edge out with
  // it.
  bitmap.left = std::min(minX, 0) - grow;
  bitmap.top = std::max(maxY, TTF_FontAscent(drawing_)) + grow;
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  // The stroke's surface is larger by `grow` on each side, so the body is set in by that much and
  // the stroke starts at zero.
  Overlay(*body, grow, 1, bitmap);
  if (grow > 0) {
    // An outline is only the stroke along the letter's edge; with the body it makes the grown letter.
    if (const Surface stroke = Render(drawing_, letter, grow)) Overlay(*stroke, 0, halfPixels == 1 ? 2 : 1, bitmap);
  }
  return bitmap;
}

}  // namespace fm

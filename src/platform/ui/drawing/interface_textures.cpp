#include "platform/ui/drawing/interface_textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/data_files.h"
#include "platform/content/codec.h"
#include "platform/render/gl/device.h"
#include "platform/ui/text/font.h"

namespace fm {
namespace {

/// Pixels. A larger picture has a texture of its own: one as large as a 256-pixel square would take a sixteenth of the
/// atlas, and the playing screen and the store over it, which show three, then needed twice the atlas.
constexpr glm::ivec2 kLargestOnAtlas{510, 200};
constexpr int kFramesKeptUnseen = 600;
/// Frames. An atlas that fills again before a whole frame has been drawn on it since it started afresh is too small for
/// what one frame shows. One that fills later has gathered what earlier frames showed, however quickly the screens
/// came and went, and starts afresh at its size: each step up doubles what it takes, to 16 MB.
constexpr int kFramesToFillBeforeGrowing = 2;

Node ReadSlices() {
  constexpr std::string_view kFile = "assets/pictures/slices.yaml";
  return ParseContent(DataFiles::Read(kFile), kFile);
}

/// White, premultiplied, in a clear rim of one pixel into which its edge fades.
Bitmap WithRim(const GlyphBitmap& glyph) {
  Bitmap bitmap({glyph.width + 2, glyph.height + 2});
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      std::fill_n(bitmap.At(x + 1, y + 1), Bitmap::kChannels, glyph.coverage[y * glyph.width + x]);
    }
  }
  return bitmap;
}

/// How often a picture is halved so that it neither flickers nor blurs in a box of that many pixels.
int HalvingsFor(Vec2 size, Vec2 pixels, ImageFit fit) {
  constexpr float kMostHalvings = 3;
  constexpr float kLeanToSharp = 0.25f;
  const Vec2 shrink = size / glm::max(pixels, 1.0f);
  const float by = fit == ImageFit::Contain ? std::max(shrink.x, shrink.y) : std::min(shrink.x, shrink.y);
  return static_cast<int>(std::clamp(std::round(std::log2(by) - kLeanToSharp), 0.0f, kMostHalvings));
}

}  // namespace

InterfaceTextures::InterfaceTextures() : slices_(ReadSlices()) {}

InterfaceTextures::Glyph InterfaceTextures::Find(char32_t letter, int size, int grow) {
  const std::uint64_t key = static_cast<std::uint64_t>(letter) << 32 | static_cast<std::uint32_t>(size << 16 | grow);
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const GlyphBitmap drawn = Font::Main().Rasterise(letter, size, grow);
  const Bitmap bitmap = WithRim(drawn);
  const Area uv = AddToAtlas(bitmap);
  const Vec2 topLeft(drawn.left - 1, drawn.top + 1);
  return glyphs_[key] = {{topLeft - Vec2(0, bitmap.size.y), topLeft + Vec2(bitmap.size.x, 0)}, uv};
}

PlacedPicture InterfaceTextures::Find(const Picture& picture, Vec2 pixels, ImageFit fit) {
  Entry& entry = pictures_[picture.name];
  PlacedPicture& shape = entry.shape;
  Bitmap bitmap;
  if (shape.size == Vec2(0)) {
    bitmap = Bitmap::Load(DataFiles::FullPath(picture.Path()));
    shape.size = bitmap.size;
    LoadContext context;
    if (const Node* borders = slices_.Find(picture.name)) shape.borders = ReadValue<Vec4>(*borders, context);
    FindSolidParts(bitmap, shape);
  }
  // Halving would bleed the borders of a sliced picture into its narrow middle.
  const int halvings = shape.borders == Vec4(0) ? HalvingsFor(shape.size, pixels, fit) : 0;
  if (!entry.versions.contains(halvings)) {
    if (bitmap.bytes.empty()) bitmap = Bitmap::Load(DataFiles::FullPath(picture.Path()));
    bitmap.Premultiply();
    for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
    if (bitmap.size.x > kLargestOnAtlas.x || bitmap.size.y > kLargestOnAtlas.y) {
      // A software driver keeps every texel in main memory, so there an opaque backdrop or illustration goes in 16
      // bits, dithered.
      const gl::Texels texels = gl::Texels::Of(bitmap, gl::IsSoftware());
      entry.versions[halvings].texture.emplace(std::span(&texels, 1), false);
    } else {
      const Area uv = AddToAtlas(bitmap);
      entry.versions[halvings].uv = uv;
    }
  }
  Version& version = entry.versions[halvings];
  version.framesLeft = kFramesKeptUnseen;
  PlacedPicture placed = shape;
  placed.texture = version.texture ? &*version.texture : &atlas_.Texture();
  placed.uv = version.uv;
  return placed;
}

Area InterfaceTextures::AddToAtlas(const Bitmap& bitmap) {
  if (const std::optional<Area> uv = atlas_.Add(bitmap)) return *uv;
  restarted_ = true;
  if (std::exchange(framesSinceFresh_, 0) < kFramesToFillBeforeGrowing) {
    atlas_.Grow();
  } else {
    atlas_.Clear();
  }
  ForgetAtlas();
  return atlas_.Add(bitmap).value();
}

void InterfaceTextures::ForgetAtlas() {
  glyphs_.clear();
  for (auto& [name, entry] : pictures_) {
    std::erase_if(entry.versions, [](const auto& version) { return !version.second.texture; });
  }
}

void InterfaceTextures::Forget() {
  // Starting small would make a larger screen grow it again at once, and a software driver may hold a replaced texture
  // for many frames, so that each change of size would hold the old one and the new together.
  atlas_.Clear();
  framesSinceFresh_ = 0;
  shrinksAfterFresh_ = true;
  ForgetAtlas();
  for (auto& [name, entry] : pictures_) {
    for (auto& [halvings, version] : entry.versions) version.framesLeft = 0;
  }
}

void InterfaceTextures::EndFrame() {
  // The first frame after starting afresh may be drawn only in part, the one after it in full.
  if (++framesSinceFresh_ == kFramesToFillBeforeGrowing && std::exchange(shrinksAfterFresh_, false) &&
      atlas_.ShrinkToContents()) {
    ForgetAtlas();
  }
  for (auto& [name, entry] : pictures_) {
    for (auto& [halvings, version] : entry.versions) version.framesLeft -= version.texture.has_value();
    std::erase_if(entry.versions, [](const auto& version) { return version.second.framesLeft < 0; });
  }
}

}  // namespace fm

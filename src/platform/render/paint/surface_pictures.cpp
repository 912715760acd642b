#include "platform/render/paint/surface_pictures.h"

#include <algorithm>

#include "platform/render/gl/device.h"

namespace fm {
namespace {

// With its mipmaps a texel takes a little over five bytes. A graphics card has memory of its own.
constexpr int64_t kTexelsInSoftware = 5'500'000;
constexpr int64_t kTexelsOnCard = 32'000'000;
/// Frames. What was seen as lately as this stays, whatever it takes: the player may only have turned his head.
constexpr int64_t kRecently = 120;

int64_t TexelsOf(const gl::Texture& texture) { return int64_t{texture.Size().x} * texture.Size().y; }

}  // namespace

SurfacePictures::SurfacePictures() : mostTexels_(gl::IsSoftware() ? kTexelsInSoftware : kTexelsOnCard) {}

void SurfacePictures::BeginFrame() {
  ++frame_;
  while (texels_ > mostTexels_) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastSeen; });
    if (oldest->second.lastSeen > frame_ - kRecently) return;
    texels_ -= TexelsOf(oldest->second.texture);
    entries_.erase(oldest);
  }
}

const gl::Texture& SurfacePictures::Get(const SurfacePicture& picture) {
  auto found = entries_.find(picture.name);
  if (found == entries_.end()) {
    Bitmap bitmap =
        picture.encoded.empty() ? Bitmap::Load(picture.name) : Bitmap::Decode(picture.encoded, picture.name);
    bitmap.Premultiply();
    found = entries_.emplace(picture.name, Entry{gl::Texture(bitmap, {.repeat = picture.repeats, .mipmaps = true}), 0})
                .first;
    texels_ += TexelsOf(found->second.texture);
  }
  found->second.lastSeen = frame_;
  return found->second.texture;
}

}  // namespace fm

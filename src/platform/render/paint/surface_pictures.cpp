#include "platform/render/paint/surface_pictures.h"

#include <malloc.h>

#include <algorithm>

#include "platform/base/background.h"
#include "platform/render/gl/device.h"

namespace fm {
namespace {

// Of the full textures. With its mipmaps a texel takes a little over five bytes, or half that when packed. A graphics
// card has memory of its own.
constexpr int64_t kTexelsInSoftware = 2'000'000;
constexpr int64_t kTexelsOnCard = 32'000'000;
/// Frames. What was needed as lately as this stays, whatever it takes.
constexpr int64_t kRecently = 20;
/// Frames. A new scene is drawn in this many even behind a backdrop, so that it is ready when the backdrop goes.
constexpr int64_t kFirstFrames = 3;
constexpr size_t kMostReadings = 1;  // each holds a decoded picture and its halvings
/// Where a pixel covers as many texels of the half-sized texture, the shader would not look at the full one.
constexpr float kHalfSuffices = 1.07f;

int64_t TexelsOf(const gl::Texture& texture) { return int64_t{texture.Size().x} * texture.Size().y; }

gl::Mipmaps Read(const SurfacePictures::Source& picture, bool halved, bool packs) {
  Bitmap bitmap =
      picture->encoded.empty() ? Bitmap::Load(picture->name) : Bitmap::Decode(picture->encoded, picture->name);
  bitmap.Premultiply();
  return gl::MakeMipmaps(halved ? bitmap.Halved() : std::move(bitmap), packs);
}

}  // namespace

SurfacePictures::SurfacePictures()
    : packs_(gl::IsSoftware()), mostTexels_(packs_ ? kTexelsInSoftware : kTexelsOnCard) {}

void SurfacePictures::BeginFrame() {
  ++frame_;
  if (sceneChanged_ >= 0 && frame_ - sceneChanged_ > kFirstFrames) {
    if (!neededSinceChange_) {
      for (Entry& entry : entries_) entry.full.reset();
      malloc_trim(0);  // they lie in holes between what lives on
    }
    sceneChanged_ = -1;
  }
  KeepToBudget();
  readings_.remove_if([](Reading& reading) {
    if (!IsReady(reading.mipmaps)) return false;
    reading.into->emplace(reading.mipmaps.get(), reading.entry->source->repeats);
    return true;
  });
}

void SurfacePictures::ChangeScene() {
  sceneChanged_ = frame_;
  neededSinceChange_ = false;
}

void SurfacePictures::KeepToBudget() {
  int64_t texels = 0;
  Entry* oldest = nullptr;
  for (Entry& entry : entries_) {
    if (!entry.full) continue;
    texels += TexelsOf(*entry.full);
    if (!oldest || entry.lastNeeded < oldest->lastNeeded) oldest = &entry;
  }
  if (texels > mostTexels_ && oldest->lastNeeded < frame_ - kRecently) oldest->full.reset();
}

bool SurfacePictures::Prepare(const Source& picture) {
  Entry& entry = EntryFor(picture);
  if (!entry.half) StartReading(entry, entry.half);
  return entry.half.has_value();
}

const gl::Texture& SurfacePictures::Get(const Source& picture, float uvPerPixel) {
  Entry& entry = EntryFor(picture);
  if (entry.half && uvPerPixel * std::sqrt(static_cast<float>(TexelsOf(*entry.half))) > kHalfSuffices) {
    return *entry.half;
  }
  entry.lastNeeded = frame_;
  neededSinceChange_ = true;
  if (entry.full) return *entry.full;
  if (!entry.half) return entry.full.emplace(Read(picture, false, packs_), picture->repeats);
  StartReading(entry, entry.full);
  return *entry.half;
}

int64_t SurfacePictures::FullTexels() const {
  int64_t texels = 0;
  for (const Entry& entry : entries_) texels += entry.full ? TexelsOf(*entry.full) : 0;
  return texels;
}

SurfacePictures::Entry& SurfacePictures::EntryFor(const Source& picture) {
  Entry*& entry = byName_[picture->name];
  if (entry) return *entry;
  // Rooms with the same floor each bring its picture.
  const auto same = std::ranges::find_if(entries_, [&](const Entry& other) {
    return !picture->encoded.empty() && other.source->encoded == picture->encoded;
  });
  entry = same != entries_.end() ? &*same : &entries_.emplace_back(picture);
  return *entry;
}

void SurfacePictures::StartReading(Entry& entry, std::optional<gl::Texture>& into) {
  if (readings_.size() >= kMostReadings || std::ranges::count(readings_, &into, &Reading::into) > 0) return;
  readings_.push_back(
      {&entry, &into, std::async(std::launch::async, Read, entry.source, &into == &entry.half, packs_)});
}

}  // namespace fm

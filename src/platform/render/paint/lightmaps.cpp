/*
 * Mixes day and lamp lightmaps into textures for given light levels and holds them near a budget
 * of texels. Get mixes at once on the calling thread, while Prepare mixes ahead on another, one at
 * a time. BeginFrame collects that result, drops idle source bitmaps and evicts at most one
 * texture; its frame counter dates the draws and mixes, so it should run once a frame.
 */
#include "platform/render/paint/lightmaps.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/base/background.h"

namespace fm {
namespace {

/// Of the mixed lightmaps that are kept, at four bytes each: about half the house's. Those drawn longest ago give way.
constexpr int64_t kMostTexels = 2'000'000;
/// Frames. What was drawn as lately as this stays, whatever it takes.
constexpr int64_t kRecently = 20;

/// Slowly changing levels cause a new mix only when the step can be seen.
LightLevels Stepped(const LightLevels& levels) {
  constexpr float kSteps = 64;
  // Day is rounded on a square root scale, which makes its steps finer in the dark: 0.3 has the
  // root 0.5477, or 35.05 steps, and becomes (35 / 64)² = 0.299. Rounded levels also let Get and
  // Prepare compare them exactly.
  const Vec3 day = glm::round(glm::sqrt(levels.day) * kSteps) / kSteps;
  return {day * day, std::round(levels.lamp * kSteps) / kSteps};
}

}  // namespace

// The bytes hold square roots, so they are squared, weighted, added and rooted again: 60 and 80 at
// levels of 1 give sqrt(3600 + 6400) = 100. A table for each channel spares a root per texel. Both
// bitmaps must have the same size, and any channel past the third stays as in `day`.
Bitmap MixLightmaps(const Bitmap& day, const Bitmap& lamp, const LightLevels& levels) {
  Bitmap mixed = day;
  std::array<std::array<uint8_t, 256>, 256> sums;
  for (int channel = 0; channel < 3; ++channel) {
    for (int i = 0; i < 256; ++i) {
      for (int j = 0; j < 256; ++j) {
        const float sum = static_cast<float>(i * i) * levels.day[channel] + static_cast<float>(j * j) * levels.lamp;
        sums[i][j] = static_cast<uint8_t>(std::min(std::sqrt(sum) + 0.5f, 255.0f));
      }
    }
    for (size_t i = channel; i < mixed.bytes.size(); i += Bitmap::kChannels) {
      mixed.bytes[i] = sums[day.bytes[i]][lamp.bytes[i]];
    }
  }
  return mixed;
}

Lightmaps::Terms Lightmaps::Terms::Load(const std::string& path) {
  Terms terms{Bitmap::Load(path + "_day.png"), Bitmap::Load(path + "_lamp.png")};
  if (terms.day.size != terms.lamp.size) throw std::runtime_error(path + "_lamp.png: not the size of its day lightmap");
  return terms;
}

void Lightmaps::Entry::Store(const Bitmap& mixed, const LightLevels& mixedFor) {
  if (!texture) texture.emplace(mixed.size);
  texture->Write(mixed);
  levels = mixedFor;
}

void Lightmaps::BeginFrame() {
  constexpr int64_t kFramesToSettle = 60;
  ++frame_;
  for (auto& [path, entry] : entries_) {
    // Get alone sets lastMixed, so the sources stay in memory while it keeps remixing them and go
    // once the levels settle.
    if (entry.lastMixed < frame_ - kFramesToSettle) entry.terms.reset();
  }
  KeepToBudget();
  // Testing for readiness first keeps get below from holding up the frame.
  if (!mixing_ || !IsReady(mixing_->mixed)) return;
  Mixing done = *std::exchange(mixing_, std::nullopt);
  // If Get has mixed this entry since the work began, its texture is the newer one and the
  // background result is dropped.
  if (done.entry->lastMixed < done.begun) done.entry->Store(done.mixed.get(), done.levels);
}

void Lightmaps::KeepToBudget() {
  keptTexels_ = 0;
  Entry* oldest = nullptr;
  for (auto& [path, entry] : entries_) {
    if (!entry.texture) continue;
    keptTexels_ += int64_t{entry.texture->Size().x} * entry.texture->Size().y;
    if (!oldest || entry.lastDrawn < oldest->lastDrawn) oldest = &entry;
  }
  // Two textures of 1024 by 1024 make 2,097,152 texels and exceed the budget. The sum is tested
  // first because `oldest` is null when there are no textures.
  if (keptTexels_ <= kMostTexels || oldest->lastDrawn >= frame_ - kRecently) return;
  keptTexels_ -= int64_t{oldest->texture->Size().x} * oldest->texture->Size().y;
  oldest->texture.reset();
  // Keeps Prepare from mixing it again at once, which would push out another texture; Get clears
  // the mark.
  oldest->gaveWay = true;
}

// The reference holds until a later BeginFrame evicts the texture, which cannot happen while it
// was drawn within the last kRecently frames.
const gl::Texture& Lightmaps::Get(const std::string& path, const LightLevels& levels) {
  Entry& entry = entries_[path];
  entry.lastDrawn = frame_;
  const LightLevels stepped = Stepped(levels);
  if (entry.texture && entry.levels == stepped) return *entry.texture;

  entry.gaveWay = false;
  if (!entry.terms) entry.terms = Terms::Load(path);
  entry.Store(MixLightmaps(entry.terms->day, entry.terms->lamp, stepped), stepped);
  entry.lastMixed = frame_;
  return *entry.texture;
}

// True means there is nothing to wait for, not that a texture exists; false means a mix is
// running, perhaps for another path, so ask again later.
bool Lightmaps::Prepare(const std::string& path, const LightLevels& levels) {
  Entry& entry = entries_[path];
  const LightLevels stepped = Stepped(levels);
  if (entry.texture && entry.levels == stepped) return true;
  // One that gave way, or would make another give way, waits until it is drawn.
  if (!entry.texture && (entry.gaveWay || keptTexels_ >= kMostTexels)) return true;
  if (mixing_) return false;
  // The task loads its own bitmaps, since BeginFrame may drop the entry's meanwhile. It is tied to
  // the entry by pointer, so entries must stay in place until it is collected.
  mixing_.emplace(&entry, stepped, frame_, std::async(std::launch::async, [path, stepped] {
    const Terms terms = Terms::Load(path);
    return MixLightmaps(terms.day, terms.lamp, stepped);
  }));
  return false;
}

}  // namespace fm

#include "platform/render/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace fm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap Read(SDL_RWops* stream, std::string_view name) {
  const Surface decoded(stream ? IMG_Load_RW(stream, 1) : nullptr, SDL_FreeSurface);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) throw std::runtime_error(fmt::format("{}: cannot read the picture: {}", name, SDL_GetError()));

  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(bitmap.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * Bitmap::kChannels);
  }
  return bitmap;
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  return Read(SDL_RWFromFile(file.c_str(), "rb"), file.string());
}

Bitmap Bitmap::Decode(std::span<const uint8_t> encoded, std::string_view name) {
  return Read(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), name);
}

void Bitmap::Save(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), size.x, size.y, 32,
                                                           size.x * kChannels, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("{}: cannot write the picture: {}", file.string(), SDL_GetError()));
  }
}

void Bitmap::Premultiply() {
  for (size_t i = 0; i < bytes.size(); i += kChannels) {
    const int alpha = bytes[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = 0; channel < 3; ++channel) {
      bytes[i + channel] = static_cast<uint8_t>((bytes[i + channel] * alpha + 127) / 255);
    }
  }
}

}  // namespace fm

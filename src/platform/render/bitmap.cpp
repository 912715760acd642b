/*
 * Reads and writes PNG files through libpng's simplified interface, and makes the smaller and
 * premultiplied versions of a picture. `Load` and `Decode` differ only in how they open the data;
 * both leave the rest to `Read`. Pixels are tightly packed RGBA bytes throughout, which is why
 * rows need no padding and libpng is given a stride of 0.
 */
#include "platform/render/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace fm {
namespace {

/// `begin` reads the header. The pixels go straight to their place: a copy on the way costs as much as decoding.
Bitmap Read(std::string_view name, const auto& begin) {
  constexpr png_uint_32 kLongestSide = 16384;
  png_image image{.version = PNG_IMAGE_VERSION};
  // The size is checked before memory is taken for the pixels: at the limit both ways they fill 1
  // GiB.
  if (begin(image) && std::max(image.width, image.height) <= kLongestSide) {
    Bitmap bitmap(glm::ivec2(image.width, image.height));
    // Makes libpng convert whatever the file holds, such as grey or a palette, to four bytes a
    // pixel.
    image.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr)) return bitmap;
  }
  // Needed when the header was read but the picture was refused for its size, as libpng then still
  // holds its reading state. The message is part of `image` and outlasts this call.
  png_image_free(&image);
  throw std::runtime_error(
      fmt::format("{}: cannot read the picture: {}", name, PNG_IMAGE_FAILED(image) ? image.message : "too large"));
}

/// The first of the two rows or columns that make up `index` of `halved`. An odd one out is skipped in the middle.
int FirstOfPair(int index, int halved, int whole) { return 2 * index + (2 * index >= halved && whole % 2 == 1); }

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  return Read(file.native(), [&](png_image& image) { return png_image_begin_read_from_file(&image, file.c_str()); });
}

Bitmap Bitmap::Decode(std::span<const uint8_t> encoded, std::string_view name) {
  // libpng reads on from `encoded` while it decodes, so the bytes must stay until `Read` returns.
  return Read(
      name, [&](png_image& image) { return png_image_begin_read_from_memory(&image, encoded.data(), encoded.size()); });
}

void Bitmap::Save(const std::filesystem::path& file) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.x),
                  .height = static_cast<png_uint_32>(size.y),
                  .format = PNG_FORMAT_RGBA};
  if (!png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("{}: cannot write the picture: {}", file.string(), image.message));
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half({std::max(size.x / 2, 1), std::max(size.y / 2, 1)});
  // Offsets in bytes to the neighbours. On a side of one pixel the offset is 0, so the same pixel
  // counts twice and nothing past the end is read.
  const int right = size.x > 1 ? kChannels : 0;
  const int below = size.y > 1 ? size.x * kChannels : 0;
  uint8_t* to = half.bytes.data();
  for (int y = 0; y < half.size.y; ++y) {
    // Of 5 rows, halved to 2, the pairs are 0 with 1 and 3 with 4; row 2 is skipped.
    const uint8_t* const row = At(0, FirstOfPair(y, half.size.y, size.y));
    for (int x = 0; x < half.size.x; ++x) {
      const uint8_t* from = row + FirstOfPair(x, half.size.x, size.x) * kChannels;
      // Averages a square of four pixels for each channel. Adding 2 before dividing rounds to the
      // nearest: 10, 11, 11 and 11 give 45 / 4 = 11.
      for (int channel = 0; channel < kChannels; ++channel, ++from) {
        *to++ = static_cast<uint8_t>((from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
      }
    }
  }
  return half;
}

void Bitmap::Premultiply() {
  for (size_t i = 0; i < bytes.size(); i += kChannels) {
    const int alpha = bytes[i + 3];
    // Full alpha would give back the same colour, so this only saves work.
    if (alpha == 255) continue;
    for (size_t channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100. A second call would darken
      // it again, to 50, so a picture must go through this once only.
      bytes[i + channel] = static_cast<uint8_t>((bytes[i + channel] * alpha + 127) / 255);
    }
  }
}

}  // namespace fm

/*
 * Checks how pictures become texture data. The first tests work on the CPU alone: when Texels
 * packs a picture into 16 bits, and how its dither rounds. The last one uploads packed mipmaps and
 * reads them back through a framebuffer, so it needs a Window, and with it a GL context, before
 * its first GL call.
 */
#include "platform/render/gl/texture.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/render/window.h"

namespace fm::gl {
namespace {

Bitmap Filled(glm::ivec2 size, glm::u8vec4 color) {
  Bitmap bitmap(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) std::copy_n(&color[0], Bitmap::kChannels, bitmap.At(x, y));
  }
  return bitmap;
}

// Undoes the packing of one texel: five bits of red at the top, six of green and five of blue,
// each stretched to 0-255 and rounded down. A green of 32 gives 32 * 255 / 63 = 129.
glm::ivec3 Unpacked(const Texels& texels, int index) {
  const auto value = reinterpret_cast<const uint16_t*>(texels.bytes.data())[index];
  return {(value >> 11) * 255 / 31, (value >> 5 & 63) * 255 / 63, (value & 31) * 255 / 31};
}

TEST(TexelsTest, OnlyAWhollyOpaquePictureIsPacked) {
  Bitmap opaque = Filled({4, 3}, {10, 20, 30, 255});
  EXPECT_TRUE(Texels::Of(opaque, true).packed);
  EXPECT_EQ(Texels::Of(opaque, true).bytes.size(), 4 * 3 * 2);
  EXPECT_FALSE(Texels::Of(opaque, false).packed);

  // One alpha just below 255 is enough to keep the whole picture unpacked.
  opaque.At(3, 2)[3] = 254;
  const Texels translucent = Texels::Of(opaque, true);
  EXPECT_FALSE(translucent.packed);
  EXPECT_EQ(translucent.bytes, opaque.bytes);

  // The halvings of a translucent picture may come out opaque, but a texture's levels must share their format.
  Bitmap corner = Filled({8, 8}, {200, 200, 200, 255});
  corner.At(0, 0)[3] = 0;
  for (const Texels& level : MakeMipmaps(corner, true)) EXPECT_FALSE(level.packed);
  // Levels of 8, 4, 2 and 1 pixels a side.
  EXPECT_EQ(MakeMipmaps(corner, true).size(), 4);
}

TEST(TexelsTest, TheDitherKeepsAFlatColourOnAverageAndTheEndsExact) {
  for (const glm::u8vec4 color : {glm::u8vec4(100, 150, 201, 255), glm::u8vec4(3, 254, 128, 255)}) {
    const Texels texels = Texels::Of(Filled({16, 16}, color), true);
    glm::vec3 sum(0);
    for (int i = 0; i < 16 * 16; ++i) sum += glm::vec3(Unpacked(texels, i));
    const glm::vec3 mean = sum / 256.0f;
    // A red of 100 lies between the steps 12 and 13 of 31, which unpack to 98 and 106, so only a
    // mix of both comes this near on average.
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(mean[channel], color[channel], 1.0f) << channel;
  }
  // Black and white lie exactly on a step, so here each texel must match and not just the mean.
  for (const uint8_t end : {0, 255}) {
    const Texels texels = Texels::Of(Filled({4, 4}, {end, end, end, 255}), true);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Unpacked(texels, i), glm::ivec3(end));
  }
}

/// Reads a level of the texture back through a framebuffer.
Bitmap ReadLevel(const Texture& texture, int level, glm::ivec2 size) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), level);
  Bitmap read(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.bytes.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return read;
}

TEST(TextureTest, PackedLevelsOfOddWidthsArriveRowByRow) {
  const Window window({.size = {16, 16}, .offscreen = true});
  // Rows of one colour each, so that a row read from the wrong place shows.
  constexpr std::array<glm::u8vec4, 3> kRows{{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}};
  // Seven packed texels take 14 bytes, which is no multiple of GL's default row alignment of four.
  // An upload that kept that alignment would read the rows from shifted places.
  Bitmap bitmap({7, 6});
  for (int y = 0; y < bitmap.size.y; ++y) {
    // Rows 0 and 1 are red, 2 and 3 green, 4 and 5 blue, so halving never mixes two colours.
    for (int x = 0; x < bitmap.size.x; ++x) std::copy_n(&kRows[y / 2 % 3][0], Bitmap::kChannels, bitmap.At(x, y));
  }
  const Mipmaps mipmaps = MakeMipmaps(bitmap, true);
  ASSERT_TRUE(mipmaps.front().packed);
  const Texture texture(mipmaps, false);

  const Bitmap level0 = ReadLevel(texture, 0, bitmap.size);
  const Bitmap level1 = ReadLevel(texture, 1, mipmaps[1].size);
  ASSERT_EQ(glGetError(), GL_NO_ERROR);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(level0.At(x, y)[channel], bitmap.At(x, y)[channel]) << x << "," << y;
      }
    }
  }
  // Each texel of the halving is the mean of two rows of one colour.
  for (int y = 0; y < mipmaps[1].size.y; ++y) {
    // Row y of the level has the colour kRows[y], whose bright channel has the same number.
    for (int x = 0; x < mipmaps[1].size.x; ++x) EXPECT_EQ(level1.At(x, y)[y % 3], 255) << x << "," << y;
  }
}

}  // namespace
}  // namespace fm::gl

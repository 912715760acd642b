/*
 * Checks how small bitmaps are packed into one shared texture, and what happens when it fills up.
 * The first tests drive the atlas directly and read its pixels back from OpenGL, turning texture
 * coordinates into whole pixels to compare position and contents. The later ones go through the
 * interface textures, which add letters and pictures on demand and renew the atlas when needed;
 * there a renewal shows only as a change in the coordinates of a letter that is looked up again.
 * Coordinates are therefore good only until the next lookup that may renew the atlas.
 */
#include "platform/ui/drawing/atlas.h"

#include <random>
#include <utility>

#include "platform/render/window.h"
#include "platform/ui/drawing/interface_textures.h"
#include "support/game_test.h"

namespace fm {
namespace {

/// What a texture holds, its top row first.
Bitmap Contents(const gl::Texture& texture) {
  // A texture can't be read directly by glReadPixels, so it is attached to a framebuffer for the
  // time of the call. The default framebuffer is bound again afterwards, for whatever draws next.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
  Bitmap contents(texture.Size());
  // With four bytes a pixel each row is a multiple of 4 bytes, so the default pack alignment adds
  // no padding, whatever the width.
  glReadPixels(0, 0, contents.size.x, contents.size.y, GL_RGBA, GL_UNSIGNED_BYTE, contents.bytes.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return contents;
}

/// The pixels to which texture coordinates point: left, top, right and bottom.
glm::ivec4 PixelsOf(const Area& uv, glm::ivec2 size) {
  // The vertical axis is flipped: max.y is the top edge and the smaller number. In an atlas 512
  // high, a bitmap on rows 273 to 302 has max.y = 273/512 and min.y = 303/512. Right and bottom
  // are exclusive.
  const Vec4 pixels = Vec4(uv.min.x, uv.max.y, uv.max.x, uv.min.y) * Vec4(size, size);
  EXPECT_LT(glm::length(pixels - glm::round(pixels)), 1e-3f) << "between pixels";
  return glm::ivec4(glm::round(pixels));
}

/// The part of a texture's contents to which texture coordinates point.
Bitmap Cut(const Bitmap& contents, const Area& uv) {
  const glm::ivec4 pixels = PixelsOf(uv, contents.size);
  Bitmap part({pixels.z - pixels.x, pixels.w - pixels.y});
  for (int y = 0; y < part.size.y; ++y) {
    std::copy_n(contents.At(pixels.x, pixels.y + y), part.size.x * Bitmap::kChannels, part.At(0, y));
  }
  return part;
}

/// Every pixel different from those of other bitmaps.
Bitmap Speckled(glm::ivec2 size, std::mt19937& random) {
  Bitmap bitmap(size);
  for (uint8_t& byte : bitmap.bytes) byte = static_cast<uint8_t>(random());
  return bitmap;
}

// Widths run from 2 to 41 and heights from 4 to 59. Braces fix the order of the two draws, so the
// seed gives the same sizes on every run.
glm::ivec2 LetterSize(std::mt19937& random) { return {random() % 40 + 2, random() % 56 + 4}; }

class AtlasTest : public GameTest {
 protected:
  // The window exists before a test's body runs, so that the OpenGL calls there have a context.
  Window window{{.size = {64, 64}, .offscreen = true}};
  std::mt19937 random{7};
};

TEST_F(AtlasTest, EachBitmapLiesWhereItsCoordinatesPointInARimOfItsOwnEdge) {
  Atlas atlas;
  std::vector<Bitmap> bitmaps;
  for (int i = 0; i < 300; ++i)
    bitmaps.push_back(Speckled(i % 100 == 0 ? glm::ivec2(510, 270) : LetterSize(random), random));
  std::vector<Area> areas;
  // A full atlas gives no area, and value() then throws, which fails the test.
  for (const Bitmap& bitmap : bitmaps) areas.push_back(atlas.Add(bitmap).value());
  EXPECT_EQ(atlas.Texture().Size(), glm::ivec2(2048, 512));

  const Bitmap contents = Contents(atlas.Texture());
  for (size_t i = 0; i < bitmaps.size(); ++i) {
    const Bitmap& bitmap = bitmaps[i];
    const glm::ivec4 pixels = PixelsOf(areas[i], contents.size);
    ASSERT_EQ(glm::ivec2(pixels.z - pixels.x, pixels.w - pixels.y), bitmap.size) << i;
    // The rim reaches one pixel beyond each side, so these bounds also keep the comparison below
    // from reading outside the contents.
    ASSERT_TRUE(pixels.x >= 1 && pixels.y >= 1 && pixels.z < contents.size.x && pixels.w < contents.size.y) << i;
    // Any other bitmap written over this one, its rim included, shows as a wrong pixel.
    int wrong = 0;
    for (int y = -1; y <= bitmap.size.y; ++y) {
      for (int x = -1; x <= bitmap.size.x; ++x) {
        // Clamping picks the nearest pixel of the bitmap for the rim: the rim's corner at (-1, -1)
        // must equal (0, 0). Without such a rim, filtering at an edge would mix in a neighbour.
        const uint8_t* own = bitmap.At(std::clamp(x, 0, bitmap.size.x - 1), std::clamp(y, 0, bitmap.size.y - 1));
        wrong += !std::equal(own, own + Bitmap::kChannels, contents.At(pixels.x + x, pixels.y + y));
      }
    }
    EXPECT_EQ(wrong, 0) << "bitmap " << i << " of " << bitmap.size.x << "x" << bitmap.size.y;
  }
}

TEST_F(AtlasTest, FillsWellThenGrowsToItsLargestAndThenStartsAfresh) {
  Atlas atlas;
  const auto expectFirst = [&](const Bitmap& bitmap) {
    const std::optional<Area> area = atlas.Add(bitmap);
    ASSERT_TRUE(area);
    // The first bitmap after a renewal lies at the origin, inside its rim: one of 20 by 30 covers
    // 1, 1 to 21, 31. That also proves that nothing from before was kept.
    EXPECT_EQ(PixelsOf(*area, atlas.Texture().Size()), glm::ivec4(1, 1, bitmap.size + 1));
  };
  // 2048 comes twice because growing at the largest size only empties the atlas.
  for (const int height : {512, 1024, 2048, 2048}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(atlas.Texture().Size(), glm::ivec2(2048, height));
    Bitmap refused;
    int used = 0;
    while (true) {
      Bitmap bitmap(LetterSize(random));
      const std::optional<Area> area = atlas.Add(bitmap);
      if (!area) {
        refused = bitmap;
        break;
      }
      const glm::ivec4 pixels = PixelsOf(*area, atlas.Texture().Size());
      ASSERT_TRUE(pixels.x >= 1 && pixels.y >= 1 && pixels.z < 2048 && pixels.w < height) << "over the edge";
      // Each bitmap costs its size plus a rim on both sides: 20 by 30 takes 22 * 32 = 704 pixels.
      used += (bitmap.size.x + 2) * (bitmap.size.y + 2);
    }
    // At least 85 per cent has to be in use. Multiplying before dividing is exact enough and stays
    // within an int even at 2048 by 2048, where the product is about 71 million.
    EXPECT_GT(used, 2048 * height * 17 / 20) << "pixels of letters and their rims";
    atlas.Grow();
    expectFirst(refused);
  }
  atlas.Reset();
  EXPECT_EQ(atlas.Texture().Size(), glm::ivec2(2048, 512));
  expectFirst(Bitmap({510, 270}));
}

TEST_F(AtlasTest, ALetterFillsTheRoomBesideTallerPicturesOnceNoWholeRowIsLeft) {
  Atlas atlas;
  // Two rows of pictures take all 512 rows, the second with room to its right.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(atlas.Add(Speckled({510, 270}, random)));
  ASSERT_TRUE(atlas.Add(Speckled({510, 230}, random)));
  const Bitmap letter = Speckled({20, 30}, random);
  const std::optional<Area> area = atlas.Add(letter);
  ASSERT_TRUE(area) << "full while most of a row was empty";
  // With its rim the first row is 272 high and each picture 512 wide, so the free room starts at
  // (512, 272) and the letter itself one pixel further in.
  EXPECT_EQ(PixelsOf(*area, atlas.Texture().Size()), glm::ivec4(513, 273, 533, 303));
  EXPECT_EQ(Cut(Contents(atlas.Texture()), *area).bytes, letter.bytes);
  // Once nothing has room, it is full.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(atlas.Add(Speckled({510, 230}, random)));
  // Three pictures and the letter take 3 * 512 + 22 = 1558 of the second row's 2048 columns. The
  // 490 left are too few for 502.
  EXPECT_FALSE(atlas.Add(Speckled({500, 30}, random)));
}

TEST_F(AtlasTest, LettersAndPicturesFoundBeforeTheAtlasIsRenewedAreFoundAgainOnTheNewOne) {
  InterfaceTextures textures;
  const auto letterShown = [&] {
    // The lookup has to come before the atlas is read, because it may itself renew the atlas and
    // make earlier contents and coordinates stale.
    const InterfaceTextures::Glyph glyph = textures.Find(U'g', 40, 2);
    return Cut(Contents(textures.Letters()), glyph.uv);
  };
  const Picture small("ui/button_green_pressed");
  const auto pictureShown = [&] {
    const PlacedPicture placed = textures.Find(small, {128, 80}, ImageFit::Stretch);
    EXPECT_EQ(placed.texture, &textures.Letters());
    return Cut(Contents(*placed.texture), placed.uv);
  };
  const Bitmap letter = letterShown();
  const Bitmap picture = pictureShown();
  EXPECT_EQ(picture.size, glm::ivec2(128, 80));

  // Large letters fill it twice over, and more at its largest. Each time that it starts afresh, the letter and the
  // picture are added again, elsewhere.
  int renewals = 0;
  Area letterUv = textures.Find(U'g', 40, 2).uv;
  // Each step adds the alphabet at one more size, 100 to 159. The limit on steps only keeps the
  // test from running forever if no renewal comes.
  for (int step = 0; renewals < 4 && step < 100; ++step) {
    for (char32_t code = U'A'; code <= U'Z'; ++code) textures.Find(code, 100 + step % 60, 0);
    EXPECT_EQ(letterShown().bytes, letter.bytes) << step;
    EXPECT_EQ(pictureShown().bytes, picture.bytes) << step;
    const Area uv = textures.Find(U'g', 40, 2).uv;
    // Growth shows here even if the letter kept its pixels, since its vertical coordinates are
    // shares of the height: row 1 is 1/512 before and 1/1024 after.
    renewals += uv != letterUv;
    letterUv = uv;
  }
  EXPECT_EQ(renewals, 4);
  EXPECT_EQ(textures.Letters().Size(), glm::ivec2(2048));

  // A large picture keeps a texture of its own, unless it is shown small.
  const Picture large("ui/wheel");
  EXPECT_NE(textures.Find(large, {640, 640}, ImageFit::Stretch).texture, &textures.Letters());
  EXPECT_EQ(textures.Find(large, {160, 160}, ImageFit::Stretch).texture, &textures.Letters());
}

TEST_F(AtlasTest, AnAtlasFilledOverManyScreensStartsAfreshAtItsSizeAndOneFilledByAScreenGrows) {
  InterfaceTextures textures;
  // The closure keeps the last coordinates it saw, hence mutable. Each call compares with the call
  // before, so one renewal is reported once, and the second round starts from where the first
  // ended.
  auto renewed = [&, was = textures.Find(U'g', 40, 2).uv]() mutable {
    const Area uv = textures.Find(U'g', 40, 2).uv;
    return std::exchange(was, uv) != uv;
  };
  // New letters each frame, as screens come and go, slowly or quickly: every frame's own fit with room to spare.
  for (const int lettersPerFrame : {5, 60}) {
    SCOPED_TRACE(lettersPerFrame);
    int frames = 0;
    for (int letter = 0; !renewed() && frames < 2000; ++frames) {
      for (const int end = letter + lettersPerFrame; letter < end; ++letter) {
        // The size goes up after every 26 letters, from 20 to 59, so 26 * 40 = 1040 different
        // letters pass before any repeats: 208 frames at 5 a frame, about 17 at 60.
        textures.Find(U'A' + letter % 26, 20 + letter / 26 % 40, 0);
      }
      textures.EndFrame();
    }
    EXPECT_GT(frames, 2);
    EXPECT_LT(frames, 2000) << "it never filled";
    EXPECT_EQ(textures.Letters().Size(), glm::ivec2(2048, 512));
  }

  // One frame that shows more than it holds.
  for (int size = 100; textures.Letters().Size().y == 512 && size < 400; ++size) {
    for (char32_t code = U'A'; code <= U'Z'; ++code) textures.Find(code, size, 0);
  }
  EXPECT_EQ(textures.Letters().Size(), glm::ivec2(2048, 1024));
}

TEST_F(AtlasTest, AfterANewSceneTheAtlasKeepsTheSizeThatItsFirstWholeFrameNeeded) {
  InterfaceTextures textures;
  const auto frame = [&](int letterSizes) {
    for (int size = 100; size < 100 + letterSizes; ++size) {
      for (char32_t code = U'A'; code <= U'Z'; ++code) textures.Find(code, size, 0);
    }
    textures.EndFrame();
  };
  const auto grown = [&](int letterSizes) {
    // Each frame asks for one size more than the last, until a single frame's need has driven the
    // atlas to its largest.
    int sizes = letterSizes;
    while (textures.Letters().Size().y < 2048) frame(sizes++);
  };
  const auto sceneOf = [&](int letterSizes) {
    textures.Forget();
    // Forget alone doesn't shrink the atlas, so a scene is given three whole frames to show its
    // need before the height is read.
    for (int i = 0; i < 3; ++i) frame(letterSizes);
    return textures.Letters().Size().y;
  };
  grown(10);
  textures.Forget();
  EXPECT_EQ(textures.Letters().Size().y, 2048) << "it shrank before the scene showed what it needs";
  // What 1024 rows hold, though not 512; then what 512 hold; then only a few letters.
  EXPECT_EQ(sceneOf(6), 1024);
  // The same need again must give the same height, as the choice depends on the scene and not on
  // the size before it.
  EXPECT_EQ(sceneOf(6), 1024);
  EXPECT_EQ(sceneOf(2), 512);
  EXPECT_EQ(sceneOf(1), 512);
  const Area uv = textures.Find(U'A', 100, 0).uv;
  frame(1);
  // Equal coordinates mean that the letter wasn't placed again, so a further frame left the atlas
  // alone.
  EXPECT_EQ(textures.Find(U'A', 100, 0).uv, uv) << "it renewed a fitting atlas";
}

}  // namespace
}  // namespace fm

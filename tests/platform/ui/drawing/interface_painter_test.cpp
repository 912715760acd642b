#include "platform/input/input.h"
#include "platform/render/gl/texture.h"
#include "platform/render/window.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/drawing/picture_shapes.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace fm {
namespace {

constexpr glm::ivec2 kSize(640, 360);

Bitmap Opaque(glm::ivec2 size) {
  Bitmap bitmap(size);
  std::ranges::fill(bitmap.bytes, 255);
  return bitmap;
}

class InterfacePainterTest : public GameTest {
 protected:
  InterfacePainterTest() { Input().SetScreenSize(kSize); }

  /// The interface drawn over a screen of one colour.
  Bitmap DrawnOver(Vec4 colour) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kSize.x, kSize.y);
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.Prepare();
    drawn = painter.DrawInterface();
    return window.Capture();
  }
  /// The rectangle that holds this point of the screen, counted from the bottom left.
  const std::vector<glm::ivec4>& Hidden() {
    painter.Prepare();
    return painter.HiddenWorld();
  }
  std::optional<glm::ivec4> HiddenAt(glm::ivec2 point) {
    for (const glm::ivec4& rect : Hidden()) {
      if (glm::all(glm::greaterThanEqual(point, glm::ivec2(rect))) &&
          glm::all(glm::lessThan(point, glm::ivec2(rect) + glm::ivec2(rect.z, rect.w)))) {
        return rect;
      }
    }
    return std::nullopt;
  }

  Window window{{.size = kSize, .offscreen = true}};
  gl::Texture seen{Opaque(glm::ivec2(8)), false};
  Painter painter{[this](const Camera&) { return &seen; }};
  DrawCounts drawn;
};

// The screen's centre is at (320, 180) and an interface unit is half a pixel.
TEST_F(InterfacePainterTest, OpaquePicturesAndCameraPicturesHideTheWorldAndNothingElseDoes) {
  Build(R"(
    Canvas: {}
    children:
      - {name: Eye, Camera: {output: Picture, background: Color, color: "#336699"}}
      - {name: Card, position: [-300, 150], Rect: {size: [400, 200]}, Image: {picture: ui/card}}
      - {name: Inset, position: [300, 150], Rect: {size: [240, 160]}, Image: {camera: Eye}}
      - {name: Button, position: [-300, -150], Rect: {size: [120, 120]}, Image: {picture: ui/round_red}}
      - {name: Faded, position: [0, -150], Rect: {size: [200, 120]}, Image: {picture: ui/card, color: "#ffffff80"}}
      - {name: Turned, position: [300, -150], rotation: [0, 0, 20], Rect: {size: [200, 120]}, Image: {picture: ui/card}}
  )");
  // A sliced card hides its middle slice, less what filtering softens.
  const auto card = HiddenAt({170, 255});
  ASSERT_TRUE(card);
  EXPECT_GT(card->z, 200 - 2 * 24);
  EXPECT_LE(card->x, 70 + 12 + 2);
  EXPECT_GE(card->x, 70 + 2);
  // A camera's picture is opaque throughout.
  EXPECT_EQ(HiddenAt({470, 255}), glm::ivec4(410 + 2, 215 + 2, 120 - 4, 80 - 4));
  // Of a round button, the square within the circle.
  const auto button = HiddenAt({170, 105});
  ASSERT_TRUE(button);
  EXPECT_GT(button->z, 25);
  EXPECT_LT(button->z, 60 / 1.41);
  EXPECT_FALSE(HiddenAt({320, 105})) << "a translucent card";
  EXPECT_FALSE(HiddenAt({470, 105})) << "a turned card";
  EXPECT_EQ(Hidden().size(), 3);

  // Nothing of what lies beneath shows through where the world is hidden.
  const Bitmap overRed = DrawnOver({1, 0, 0, 1});
  const Bitmap overGreen = DrawnOver({0, 1, 0, 1});
  for (const glm::ivec4& rect : painter.HiddenWorld()) {
    for (int y = rect.y; y < rect.y + rect.w; ++y) {
      for (int x = rect.x; x < rect.x + rect.z; ++x) {
        const int row = kSize.y - 1 - y;  // captures count from the top
        ASSERT_TRUE(std::equal(overRed.At(x, row), overRed.At(x, row) + 3, overGreen.At(x, row))) << x << ", " << y;
      }
    }
  }
}

TEST_F(InterfacePainterTest, APictureWithAClearMiddleDrawsOnlyItsBorder) {
  Build(R"(
    Canvas: {}
    children: [{name: Frame, Rect: {size: [300, 200]}, Image: {picture: ui/frame}}]
  )");
  DrawnOver(Vec4(1));
  EXPECT_EQ(drawn.triangles, 8 * 2);
  EXPECT_TRUE(Hidden().empty());
  Named("Frame").Get<Image>()->picture = Picture("ui/card");
  DrawnOver(Vec4(1));
  EXPECT_EQ(drawn.triangles, 9 * 2);
}

// Letters that make the atlas grow are found after the first of them, which lie on the atlas that it left behind.
TEST_F(InterfacePainterTest, WhatWasGatheredBeforeTheAtlasGrewIsGatheredAgain) {
  Build(R"(
    Canvas: {}
    children:
      - {name: First, position: [-500, 250], Rect: {size: [200, 200]}, Text: {text: W, size: 80}}
      - {name: Crowd, position: [1500, -1500], Rect: {size: [4000, 4000]}, Text: {size: 150}}
  )");
  const auto firstLetter = [this] {
    const Bitmap shot = DrawnOver(Vec4(0, 0, 0, 1));
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 90; ++y) pixels.insert(pixels.end(), shot.At(0, y), shot.At(200, y));
    return pixels;
  };
  const std::vector<uint8_t> calm = firstLetter();
  EXPECT_GT(std::ranges::count_if(calm, [](uint8_t value) { return value > 128; }), 200);
  Named("Crowd").Get<Text>()->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (const int size : {200, 220, 240, 260, 280, 300, 320}) {
    Named("Crowd").Get<Text>()->size = static_cast<float>(size);
    EXPECT_EQ(firstLetter(), calm) << size;
  }
}

TEST(SolidPartsTest, ReadWhatIsOpaqueAndWhatIsClearAllowingForFiltering) {
  // A square of 20 texels: a disc of radius 10, or a border of 4 texels round a middle slice, with the texels next to
  // the middle, which filtering reads with it, apart.
  const auto make = [](auto alphaAt) {
    Bitmap bitmap(glm::ivec2(20));
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) bitmap.At(x, y)[3] = alphaAt(Vec2(x, y) + 0.5f - 10.0f);
    }
    return bitmap;
  };
  const auto disc = make([](Vec2 at) { return glm::length(at) < 10 ? 255 : 0; });
  PlacedPicture round{.size = Vec2(20)};
  FindSolidParts(disc, round);
  EXPECT_GT(round.solidCore, 0.5f);
  EXPECT_LT(round.solidCore, 0.71f);
  const Area core = SolidPart(round, {.size = Vec2(100, 50)}, {});
  EXPECT_EQ(core.Centre(), Vec2(0));
  EXPECT_FLOAT_EQ(core.Size().x, 100 * round.solidCore);
  EXPECT_FLOAT_EQ(core.Size().y, 50 * round.solidCore);
  EXPECT_TRUE(SolidPart(round, {.size = Vec2(100, 50)}, {.fill = 0.5f, .fillFrom = FillFrom::Clock}).IsEmpty());
  EXPECT_EQ(SolidPart(round, {.size = Vec2(100, 50)}, {.fill = 0.5f}).max.x, 0);

  const auto rimmed = [&](uint8_t middle, uint8_t edge) {
    return make([=](Vec2 at) -> uint8_t {
      const float out = std::max(std::abs(at.x), std::abs(at.y));
      return out > 7 ? 255 : out > 6 ? edge : middle;
    });
  };
  const std::vector<std::tuple<Bitmap, PlacedPicture::Middle>> cases = {
      {rimmed(0, 0), PlacedPicture::Middle::Clear},
      {rimmed(255, 255), PlacedPicture::Middle::Solid},
      {rimmed(0, 255), PlacedPicture::Middle::Mixed},  // the texel round the middle is read with it
      {rimmed(255, 128), PlacedPicture::Middle::Mixed},
  };
  for (const auto& [bitmap, middle] : cases) {
    PlacedPicture sliced{.size = Vec2(20), .borders = Vec4(4)};
    FindSolidParts(bitmap, sliced);
    EXPECT_EQ(sliced.middle, middle);
    EXPECT_EQ(SolidPart(sliced, {.size = Vec2(100)}, {}).IsEmpty(), middle != PlacedPicture::Middle::Solid);
  }
}

}  // namespace
}  // namespace fm

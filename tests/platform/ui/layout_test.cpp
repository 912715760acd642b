/*
 * Builds small canvases from YAML and compares the boxes that the layout gives them with sums
 * worked out by hand, then checks line breaking and text fitting. The box tests use GameTest's
 * engine for the screen and the frames. LinesOf needs no scene: it breaks a string with the main
 * font and returns plain lines to compare.
 */
#include "platform/ui/layout.h"

#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/text/font.h"
#include "support/game_test.h"

namespace fm {
namespace {

using LayoutTest = GameTest;

TEST_F(LayoutTest, AnchorsHoldAtAnyWindowShape) {
  Build(R"(
    Canvas: {}
    children:
      - name: Corner
        position: [-10, -20]
        scale: 2
        Rect: {anchor: TopRight, pivot: TopRight, size: [100, 50]}
        children: [{name: Inner, Rect: {stretch: Both, margin: 5}}])");
  // The expected scale is the smaller of width / 1280 and height / 720: 1080 / 720 = 1.5 for the
  // wide screen, 1024 / 1280 = 0.8 for the narrow one.
  for (const auto& [screen, scale] : {std::pair{Vec2(1280, 720), 1.0f}, {{2400, 1080}, 1.5f}, {{1024, 768}, 0.8f}}) {
    Input().SetScreenSize(screen);
    const Area inner = BoxOf(Named("Inner")).Bounds();
    // Corner sits 10 and 20 in from the top right, and its scale doubles Inner's margin of 5,
    // hence 20 and 30. The size is 2 * (100 - 10) by 2 * (50 - 10).
    EXPECT_LT(glm::distance(inner.max, screen - Vec2(20, 30) * scale), 0.01f);
    EXPECT_LT(glm::distance(inner.Size(), Vec2(180, 80) * scale), 0.01f);
    SetScreenPosition(Named("Inner"), {7, 9});
    EXPECT_LT(glm::distance(ScreenPositionOf(Named("Inner")), Vec2(7, 9)), 0.01f);
    // Undoes the move, so that the next screen shape starts from the anchored place.
    Named("Inner").SetLocalPosition(Vec3(0));
  }
}

TEST_F(LayoutTest, AGridSkipsHiddenCellsAndGrowsToFit) {
  Build(R"(
    Canvas: {}
    children:
      - name: Grid
        Rect: {}
        Grid: {columns: 2, spacing: 10, padding: 5, align: TopLeft}
        FitContent: {fit: Both}
        children: [{Rect: {}}, {Rect: {}, active: false}, {name: B, Rect: {}}, {name: C, Rect: {}}])");
  RunFrames(1);
  // The three shown cells fill two columns and two rows: 5 + 100 + 10 + 100 + 5 = 220 each way. B
  // moves up into the hidden cell's place, 110 - 5 - 50 = 55 from the middle.
  EXPECT_EQ(Named("Grid").Get<Rect>()->size, Vec2(220));
  EXPECT_EQ(Named("B").LocalPosition(), Vec3(55, 55, 0));
  EXPECT_EQ(Named("C").LocalPosition(), Vec3(-55, -55, 0));
}

std::vector<std::u32string> LinesOf(std::string_view text, float width) {
  TextLayout layout;
  layout.Break(Font::Main(), text, width);
  std::vector<std::u32string> lines;
  for (const TextLayout::Line& line : layout.Lines()) {
    lines.emplace_back();
    for (int i = line.begin; i < line.end; ++i) lines.back() += layout.Letters()[i].code;
  }
  return lines;
}

TEST(TextLayoutTest, BreaksAsReadersExpect) {
  using Lines = std::vector<std::u32string>;
  // The rules work together: 一二三四，五。 would leave 五 alone on its last line, and since the comma
  // cannot start a line, 四 has to go down with it.
  const struct {
    const char* text;
    float width;  // in text sizes; a Chinese letter is about one
    Lines lines;
  } cases[] = {
      {"get caught now", 3.6f, {U"get", U"caught", U"now"}},
      {"Find the key.", 4.5f, {U"Find the", U"key."}},         // English keeps its short last line
      {"一二三四五，六七", 5.2f, {U"一二三四", U"五，六七"}},  // closing punctuation never starts a line
      {"一二三(四五)六七", 4.2f, {U"一二三", U"(四五)", U"六七"}},
      {"一二三「四五」", 4.2f, {U"一二三", U"「四五」"}},  // opening punctuation never ends one
      {"找到捕鼠器。", 5.2f, {U"找到捕", U"鼠器。"}},      // no lone letter on the last line
      {"一二三四，五。", 5.2f, {U"一二三", U"四，五。"}},
      {"一二三四五\n六七八九十", 4.2f, {U"一二三", U"四五", U"六七八", U"九十"}},
      {"一二三", 2.2f, {U"一二", U"三"}},  // the line above would be left with one
      {"一二三四五", 4.2f, {U"一二三", U"四五"}},
      {"扰乱电视，让Mordra看不到她最喜欢的恐怖节目.", 21, {U"扰乱电视，让Mordra看不到她最喜欢的恐怖", U"节目."}},
      {"a\n\nb\xe6\x89", 9, {U"a", U"", U"b"}},  // ends in half a letter
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(LinesOf(text, width), lines) << text;
}

TEST_F(LayoutTest, ATextShrinksOnlyWhenItMust) {
  Text& text = *Build("Text: {text: Unmistakable, size: 40}").Get<Text>();
  EXPECT_EQ(text.FittedSize({400, 40}), 40);
  // The box has height to spare, but a single word has no place to break, so its width alone
  // forces the size down.
  const float shrunk = text.FittedSize({120, 400});
  EXPECT_LE(text.PreferredSize(1000).x * shrunk / 40, 120.5f);
  EXPECT_GT(shrunk, 15);
}

}  // namespace
}  // namespace fm

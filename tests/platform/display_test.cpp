#include "platform/desktop/display.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/gl/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace fm {
namespace {

constexpr glm::ivec2 kSize(320, 180);

class DisplayTest : public GameTest {
 protected:
  DisplayTest() { Input().SetScreenSize(kSize); }

  /// A letter for each frame: x where it drew, . where the window was left as it was.
  std::string Frames(int count) {
    std::string drawn;
    for (int frame = 0; frame < count; ++frame) {
      engine->RunFrame(1.0 / 60);
      drawn += display.HasDrawn() ? 'x' : '.';
    }
    return drawn;
  }

  Display& display = engine->Add<Display>(WindowOptions{.size = kSize, .offscreen = true});
};

TEST_F(DisplayTest, AFrameIsDrawnOnlyWhenItsPictureMayHaveChanged) {
  Build(R"(
    Canvas: {}
    children:
      - {name: Badge, Rect: {size: [60, 60]}, Image: {picture: ui/round_red}}
      - {name: Caption, position: [0, -60], Rect: {size: [200, 40]}, Text: {text: Ready}})");
  EXPECT_EQ(Frames(3), "x..");
  const Bitmap still = display.GetWindow().Capture();

  Named("Caption").Get<Text>()->text = "0:59:59";
  EXPECT_EQ(Frames(2), "x.");
  EXPECT_NE(display.GetWindow().Capture().bytes, still.bytes);
  Named("Caption").Get<Text>()->text = "Ready";
  EXPECT_EQ(Frames(2), "x.");
  EXPECT_EQ(display.GetWindow().Capture().bytes, still.bytes);

  // What moves or fades draws in every frame in which it does.
  for (const auto& change : std::vector<std::function<void()>>{
           [] { Named("Badge").SetLocalScale(Vec3(1.1f)); },
           [] { Named("Badge").Get<Image>()->color = Color{}.WithAlpha(0.5f); },
           [] { Named("Badge").SetActive(false); },
           [] { Input().SetScreenSize(Vec2(kSize) / 2.0f); },
       }) {
    change();
    EXPECT_EQ(Frames(2), "x.");
  }
  display.Redraw();
  EXPECT_EQ(Frames(2), "x.");
}

TEST_F(DisplayTest, ACameraOnTheScreenDrawsEveryFrameAndAPictureAtItsRate) {
  SceneObject& camera = Build("{Camera: {background: Color}}");
  EXPECT_EQ(Frames(4), "xxxx");
  camera.Get<Camera>()->output = Camera::Output::Picture;
  camera.Get<Camera>()->picturesPerSecond = 20;
  // In software the pictures after the first are drawn after the screen, and shown in the frame after.
  EXPECT_EQ(Frames(6), gl::IsSoftware() ? "x..xx." : "x..x..");
  camera.SetActive(false);
  EXPECT_EQ(Frames(2), "..");
}

}  // namespace
}  // namespace fm

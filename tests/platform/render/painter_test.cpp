/*
 * Draws small scenes with ScenePainter into an offscreen window and checks single pixels or the
 * mean brightness. Shoot runs a frame, draws the part below the interface and then the part above
 * it, and captures the result, which ColorAt then reads. Tests that need other arguments, or a
 * certain frame time, make these calls themselves.
 */
#include "platform/input/input.h"
#include "platform/render/gl/texture.h"
#include "platform/render/lights.h"
#include "platform/render/rooms.h"
#include "platform/render/scene_painter.h"
#include "platform/render/window.h"
#include "support/game_test.h"

namespace fm {
namespace {

constexpr glm::ivec2 kSize(160, 120);

class PainterTest : public GameTest {
 protected:
  // Set before any test builds its cameras, so that they fit the size that is drawn.
  PainterTest() { Input().SetScreenSize(kSize); }

  void Shoot() {
    RunFrames(1);
    painter.DrawBelowInterface(kSize);
    painter.DrawAboveInterface(kSize);
    shot = window.Capture();
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
  }
  /// Which of red, green and blue are bright at a place, counted from the top left.
  std::string ColorAt(int x, int y) const {
    std::string bright;
    // Cyan, (0, 255, 255), gives "-GB".
    for (int channel = 0; channel < 3; ++channel) bright += shot.At(x, y)[channel] > 100 ? "RGB"[channel] : '-';
    return bright;
  }
  // Takes a new picture on each call and gives the mean of its green channel, 0 to 255.
  int Brightness() {
    Shoot();
    int sum = 0;
    for (size_t green = 1; green < shot.bytes.size(); green += Bitmap::kChannels) sum += shot.bytes[green];
    return sum / (kSize.x * kSize.y);
  }

  Window window{{.size = kSize, .offscreen = true}};
  ScenePainter painter;
  Bitmap shot;
};

TEST_F(PainterTest, CamerasStackByOrderViewportAndLayer) {
  Build(R"(
children:
  - {name: Inset, Camera: {order: 2, viewport: [0, 0, 0.25, 0.25], background: Color, color: "#00ffff", layers: []}}
  - {name: Hands, Camera: {order: 1, background: Nothing, layers: [Hands]}}
  - {name: View, Camera: {background: Color, color: "#0000ff", layers: [Default]}}
  - {name: Near, position: [1, 1, 4], ShapeRenderer: {shape: Cube, tint: "#ff0000"}}
  - {name: Far, position: [2, 2, 8], layer: Hands, scale: 0.6, ShapeRenderer: {shape: Sphere, tint: "#00ff00"}}
)");
  Shoot();
  EXPECT_EQ(ColorAt(40, 40), "--B");
  // The inset's quarter covers x below 40 and the lowest 30 rows, and being last in order it lies
  // over the view.
  EXPECT_EQ(ColorAt(10, 110), "-GB");
  EXPECT_EQ(ColorAt(116, 24), "R--");
  // The cube at (1, 1, 4) and the sphere at (2, 2, 8) lie on one line of sight, centred here. The
  // sphere is farther away but shows, as its camera draws later. Ten pixels to the side there is
  // only the cube.
  EXPECT_EQ(ColorAt(106, 34), "-G-");
}

TEST_F(PainterTest, NothingIsDrawnOnTheScreenWhereTheInterfaceCoversIt) {
  Build("{Camera: {background: Color, color: '#0000ff'}}");
  Build("{position: [0, 0, 5], scale: 6, ShapeRenderer: {shape: Cube, tint: '#ff0000', glow: 1}}");
  RunFrames(1);
  // Left, bottom, width and height, counted from the bottom left. The first covers columns 20 to
  // 59 and rows 10 to 39; the second reaches beyond the screen's corner.
  const std::vector<glm::ivec4> covered = {{20, 10, 40, 30}, {150, 110, 30, 30}};
  painter.DrawBelowInterface(kSize, false, covered);
  shot = window.Capture();
  // ColorAt counts from the top, so this is row 20 from the bottom. The camera's background is
  // there, but not the cube.
  EXPECT_EQ(ColorAt(30, 120 - 1 - 20), "--B");
  EXPECT_EQ(ColorAt(159, 0), "--B");
  EXPECT_EQ(ColorAt(80, 60), "R--");
  // Columns 19 and 60 lie just outside the covered part, so these two pin its edges.
  EXPECT_EQ(ColorAt(19, 120 - 1 - 20), "R--");
  EXPECT_EQ(ColorAt(60, 120 - 1 - 20), "R--");
}

TEST_F(PainterTest, MotionBlurKeepsThePictureUprightAndLeavesATrailThatFades) {
  const SceneObject& camera = Build("{Camera: {background: Color}, MotionBlur: {}}");
  SceneObject& cube = Build("{position: [1, 1, 4], ShapeRenderer: {shape: Cube, tint: '#ff0000', glow: 1}}");
  Shoot();
  // The cube stands above the middle; in a picture turned upside down it would be near row 86.
  EXPECT_EQ(ColorAt(106, 34), "R--");
  cube.SetActive(false);
  Shoot();
  // The cube is gone, so this red can only come from the earlier picture.
  EXPECT_EQ(ColorAt(106, 34), "R--");
  for (int frame = 0; frame < 4; ++frame) Shoot();
  EXPECT_EQ(ColorAt(106, 34), "---");

  camera.Get<Camera>()->output = Camera::Output::Picture;
  Shoot();
  EXPECT_NE(painter.PictureOf(*camera.Get<Camera>()), nullptr);
}

// At 60 frames a second, 30 pictures a second come every second frame, and the first after a while at once.
TEST_F(PainterTest, APictureWithARateIsDrawnNoMoreOftenThanThat) {
  Build("{Camera: {output: Picture, picturesPerSecond: 30, background: Color}}");
  Build("{position: [0, 0, 4], ShapeRenderer: {shape: Cube}}");
  const auto drawnIn = [&](int frames) {
    std::string drawn;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1, 1.0 / 60);
      painter.DrawBelowInterface(kSize);
      painter.DrawAboveInterface(kSize);
      // Gives one letter a frame, x if anything was drawn in it.
      drawn += painter.Counts().drawCalls > 0 ? 'x' : '.';
    }
    return drawn;
  };
  EXPECT_EQ(drawnIn(6), "x.x.x.");
  RunSeconds(0.5);
  // The time that passed without drawing makes one picture due at once, not several in a row.
  EXPECT_EQ(drawnIn(2), "x.");
}

TEST_F(PainterTest, ARoomFollowsItsLampsAndTheHour) {
  // The camera goes inside the room's first box, so that the room's own surfaces fill the view.
  const Vec3 middle = Build("model: house/lounge").Get<RoomVolume>()->Plan().boxes[0].Center();
  SceneObject& camera = Build("{Camera: {}, Sky: {}, children: [{name: Lamp, LampLight: {}}]}");
  camera.SetPosition(middle);
  const int lit = Brightness();
  Named("Lamp").SetActive(false);
  const int daylight = Brightness();
  camera.Get<Sky>()->timeOfDay = 23;
  const int night = Brightness();
  EXPECT_GT(lit, daylight + 10);
  EXPECT_GT(daylight, night + 3);

  Named("Lamp").SetActive(true);
  camera.Get<Sky>()->timeOfDay = 12;
  // With lamp and hour set back the brightness must match exactly, so nothing of the night may
  // linger.
  EXPECT_EQ(Brightness(), lit);
}

}  // namespace
}  // namespace fm

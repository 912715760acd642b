/*
 * Checks what cameras and particles work out without anything being drawn: conversions between
 * screen and world, word of coming into view and leaving it, and the flight of particles. Each
 * test builds a small scene, runs frames and compares numbers worked out by hand.
 */
#include "platform/content/type.h"
#include "platform/render/camera.h"
#include "platform/render/particle_effect.h"
#include "support/game_test.h"

namespace fm {
namespace {

class ViewListener : public Component {
 public:
  void OnViewChanged(bool inView) override { heard.push_back(inView); }
  std::vector<bool> heard;
};
REGISTER_COMPONENT(ViewListener);

using StageTest = GameTest;

TEST_F(StageTest, ScreenAndWorldAgreeInsideAViewport) {
  Build("{position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90, viewport: [0.5, 0, 0.5, 0.5]}}");
  const Camera& camera = *Camera::Main();
  const Vec3 point(5, 4, 2);  // 4 ahead, 2 up and 1 to the right
  const Vec3 onScreen = camera.WorldToScreen(point);
  // The viewport's centre is (960, 180), and at 90 degrees its half height of 180 pixels stands
  // for a slope of 1. So 1/4 to the right gives 45, 2/4 up gives 90, and z is the depth.
  EXPECT_LT(Distance(onScreen, {960 + 45, 180 + 90, 4}), 0.01);
  EXPECT_LT(Distance(camera.ScreenToWorld(onScreen), point), 0.001);
  const Ray ray = camera.ScreenRay(onScreen);
  EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.001);
}

TEST_F(StageTest, AnObjectHearsOfTheViewWithNothingDrawn) {
  SceneObject& camera = Build("Camera: {layers: [Default]}");
  SceneObject& cube = Build("{position: [0, 0, -5], ShapeRenderer: {shape: Cube}, ViewListener: {}}");
  const auto after = [&](auto change) {
    change();
    RunFrames(2);
    return std::exchange(cube.Get<ViewListener>()->heard, {});
  };
  using Heard = std::vector<bool>;
  // The cube starts behind the camera, and no first "false" is sent for that.
  EXPECT_EQ(after([] {}), Heard{});
  EXPECT_EQ(after([&] { camera.SetEuler({0, 180, 0}); }), Heard{true});
  EXPECT_EQ(after([&] { cube.SetActive(false); }), Heard{false});
  EXPECT_EQ(after([&] { cube.SetActive(true); }), Heard{true});
  // It is still in front of the camera, which shows only the Default layer.
  EXPECT_EQ(after([&] { cube.SetLayer(Layer::Named("Hands")); }), Heard{false});
}

TEST_F(StageTest, ParticlesAreBornFlyAndEnd) {
  SceneObject& object =
      Build("ParticleEffect: {burst: 5, rate: 10, duration: 1, life: 2, speed: 5, spread: 0, gravity: 10}");
  const ParticleEffect& effect = *object.Get<ParticleEffect>();
  RunFrames(1);
  object.SetPosition({9, 0, 0});
  RunSeconds(0.5);
  // After 0.5 s the height is 5 * 0.5 - 10 * 0.5² / 2 = 1.25. Sideways it stays at 0, though its
  // object has moved to 9.
  EXPECT_LT(Distance(effect.LookOf(effect.Particles()[0]).position, {0, 1.25f, 0}), 0.01);
  RunSeconds(1);
  // Five from the burst and ten from one second at rate 10, none of them yet two seconds old.
  EXPECT_NEAR(effect.Particles().size(), 15, 1);
  RunSeconds(2);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace fm

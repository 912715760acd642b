/*
 * Checks that merging surfaces into shared draw calls saves calls without changing the picture.
 * The fixture draws the same surfaces twice, first as scenery, which may be merged, and then as
 * figures, which are drawn one by one, and compares pixels, triangles and draw calls. Tests pass
 * it surfaces that differ in one way or another and say how many calls should remain. The last
 * test fills a SurfaceMerger by hand and looks at its vertices and indices.
 */
#include "platform/render/paint/surface_merger.h"

#include <functional>
#include <set>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/model/shapes.h"
#include "platform/render/paint/surface_painter.h"
#include "platform/render/window.h"
#include "support/game_test.h"

namespace fm {
namespace {

using Lighting = Surface::Lighting;

constexpr glm::ivec2 kSize(160, 120);

/// A sphere whose every vertex has a colour and baked light of its own, so that one that lands on the wrong vertex,
/// or a tint or a light that is lost, shows.
Mesh PaintedSphere() {
  Mesh mesh = ShapeMesh(Shape::Sphere);
  for (size_t i = 0; i < mesh.places.size(); ++i) {
    // Moves positions from -0.5..0.5 to 0..1, so that they can serve as colours. A vertex at (0.5,
    // 0, 0) gets the colour (255, 127, 127, 255) and the day light (100, 100, 200, 0).
    const Vec3 hue = mesh.places[i].position + 0.5f;
    mesh.paints[i].color = glm::u8vec4(Vec4(hue, 1) * 255.0f);
    mesh.paints[i].day = glm::u8vec4(Vec4(1 - hue.y, 0.5f, hue.x, 0) * 200.0f);
    mesh.paints[i].lamp = glm::u8vec4(Vec4(hue.z, 0.3f, 0.6f, 0) * 200.0f);
  }
  return mesh;
}

/// Pixels that differ by more than rounding.
int Differences(const Bitmap& first, const Bitmap& second) {
  constexpr int kRounding = 3;
  int count = 0;
  for (size_t pixel = 0; pixel < first.bytes.size(); pixel += Bitmap::kChannels) {
    // Alpha is left out, and the break below counts a pixel once however many of its channels
    // differ.
    for (size_t channel = pixel; channel < pixel + 3; ++channel) {
      if (std::abs(first.bytes[channel] - second.bytes[channel]) > kRounding) {
        ++count;
        break;
      }
    }
  }
  return count;
}

int LitPixels(const Bitmap& shot) {
  int count = 0;
  for (size_t pixel = 0; pixel < shot.bytes.size(); pixel += Bitmap::kChannels) {
    // The sum is compared with zero before it is added to the count, so a pixel adds one at most.
    // This relies on Shoot clearing to black.
    count += shot.bytes[pixel] + shot.bytes[pixel + 1] + shot.bytes[pixel + 2] > 0;
  }
  return count;
}

class SurfaceMergerTest : public GameTest {
 protected:
  SurfaceMergerTest() {
    // Comes before the camera's matrix is taken, so that the matrix is made for a picture of this
    // shape.
    Input().SetScreenSize(kSize);
    const Camera& camera = *Build("{Camera: {}}").Get<Camera>();
    // The matrix is taken once, so a later change to the camera would not reach the view.
    view = {camera.WorldToClip(), Vec3(0), {1, 0, 0}, {0, 1, 0}, {0, 0, kSize.x, kSize.y}};
    shiny.shiny = 0.8f;
    doubleSided.doubleSided = true;
    uncoloured.vertexColors = false;
  }

  /// A sphere in the view, lit by the light baked into its vertices.
  Surface Ball(Vec2 place, const Material& material) const {
    // The surface keeps pointers to the fixture's sphere and to the caller's material, so both
    // must outlive it.
    Surface surface;
    surface.mesh = &sphere;
    surface.submesh = &sphere.submeshes[0];
    surface.center = Vec3(place, 6);
    surface.toWorld = ComposeMatrix(surface.center, FromEuler({25, 40, 10}), Vec3(2.4f));
    surface.area = ViewArea::Whole();
    surface.material = &material;
    surface.lighting = Lighting::Vertices;
    // Day and lamp light are uneven and below 1, so a merged surface that lost them would look
    // different.
    surface.levels = {{0.9f, 0.8f, 0.7f}, 0.6f};
    return surface;
  }

  Bitmap Shoot(std::span<const Surface> surfaces) {
    // The painter was handed these counts when it was made, so they are emptied in place before
    // each picture.
    counts = {};
    glViewport(0, 0, kSize.x, kSize.y);
    // glClear leaves the depth buffer alone while depth writes are off, and drawing may have left
    // them so.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    painter.Draw(surfaces, view);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    return window.Capture();
  }

  /// Draws them as the scenery is drawn, and again each on its own as the figures are, and expects the same picture
  /// and triangles. Gives the draw calls of the first.
  int DrawCallsMerged(std::vector<Surface> surfaces) {
    const Bitmap merged = Shoot(surfaces);
    // A copy, because the second picture empties the counts.
    const DrawCounts mergedCounts = counts;
    // The vector was passed by value, so the caller's surfaces keep their pass.
    for (Surface& surface : surfaces) surface.pass = Surface::Pass::Figures;
    const Bitmap alone = Shoot(surfaces);
    // Proves that the second picture really was drawn without merging, or it would be no reference
    // for the first.
    EXPECT_EQ(counts.drawCalls, std::ssize(surfaces));
    EXPECT_EQ(mergedCounts.triangles, counts.triangles);
    // At least 768 of the 19200 pixels must be lit, or two empty pictures would pass as equal.
    EXPECT_GT(LitPixels(alone), kSize.x * kSize.y / 25);
    // Leaves room for 19 pixels, such as those on an outline that falls a little differently.
    EXPECT_LE(Differences(merged, alone), kSize.x * kSize.y / 1000);
    return mergedCounts.drawCalls;
  }

  // Declared before the members that draw, so that its GL context is there when they are made and
  // is still there when they are destroyed.
  Window window{{.size = kSize, .offscreen = true}};
  const Mesh sphere = PaintedSphere();
  const Material plain;
  Material shiny;
  Material doubleSided;
  Material uncoloured;
  View view;
  SurfacePictures pictures;
  Lightmaps lightmaps;
  DrawCounts counts;
  // Comes after the three members that it is given, as members are made in the order of their
  // declaration.
  SurfacePainter painter{pictures, lightmaps, counts};
};

TEST_F(SurfaceMergerTest, MergedSurfacesLookAsTheyDoAloneWithOneDrawCallForEachKind) {
  std::vector<Surface> surfaces;
  const auto add = [&](Vec2 place, Lighting lighting, Vec3 scale, Vec4 color = Vec4(1)) -> Surface& {
    // The reference that this returns holds only until the next add, which may move the vector's
    // elements, so callers use it at once.
    Surface& surface = surfaces.emplace_back(Ball(place, plain));
    surface.lighting = lighting;
    surface.toWorld = ComposeMatrix(surface.center, FromEuler(Vec3(place.x * 30, place.y * 50, 20)), scale);
    surface.color = color;
    // Differs with the place: red is 0.25 at x = -3.5 and 0.65 at x = 0.5.
    surface.light = Vec3(0.6f + place.x / 10, 1.1f, 0.8f);
    return surface;
  };
  // Baked light in the vertices, turned and stretched, mirrored and tinted.
  add({-3.5f, 2}, Lighting::Vertices, Vec3(1.4f));
  add({-1.5f, 2}, Lighting::Vertices, {1.8f, 0.9f, 1.2f}, {0.5f, 0.9f, 0.7f, 1});
  // One negative axis mirrors the ball and turns the winding of its triangles round, yet it must
  // show its outside when merged with balls that are not mirrored.
  add({0.5f, 2}, Lighting::Vertices, {-1.4f, 1.4f, 1.4f});
  // Lit as what moves, each from where it stands, so the light and the key differ from one to the next.
  add({-3.5f, 0}, Lighting::Moving, Vec3(1.4f));
  add({-1.5f, 0}, Lighting::Moving, {1.8f, 1.1f, 0.9f}, {0.9f, 0.5f, 0.6f, 1});
  add({0.5f, 0}, Lighting::Moving, {1.4f, -1.4f, 1.4f});
  // Glowing alike.
  add({2.5f, 2}, Lighting::Glow, Vec3(1.4f)).light = Vec3(1.3f);
  // Replaces the light that add chose by place, as glowing surfaces share a call only if their
  // light is equal.
  add({2.5f, 0}, Lighting::Glow, {-1, 1.5f, 1}, {1, 0.4f, 0.2f, 1}).light = Vec3(1.3f);
  // Beside the same lamp, which lights their near sides.
  for (const float x : {-2.5f, 1.5f}) {
    Surface& lamplit = add({x, -2}, Lighting::Vertices, {1.5f, 1.5f, -1.5f});
    lamplit.pointLit = true;
    // Halfway between the two balls, which stand at x = -2.5 and 1.5, and nearer to the eye. Both
    // get the same values, or they would not be of one kind.
    lamplit.pointPlaces[0] = Vec4(-0.5f, -2, 4, 1 / 16.0f);
    lamplit.pointColors[0] = Vec3(2, 1.5f, 0.5f);
  }
  // What is drawn alone between them keeps them in their kinds.
  surfaces.insert(surfaces.begin() + 4, Ball({3.5f, -2}, uncoloured));

  // One call each for the vertex-lit, the moving, the glowing and the lamplit balls, and one for
  // the ball without vertex colours.
  EXPECT_EQ(DrawCallsMerged(surfaces), 5);
}

TEST_F(SurfaceMergerTest, KeepsApartWhatCannotShareADrawCall) {
  // One way for two equal balls to differ, and whether they may still share a draw call.
  struct Case {
    const char* name;
    std::function<void(Surface& first, Surface& second)> differ;
    bool merges;
  };
  // Applies a change to both surfaces, so that it sets the kind of the pair without making a
  // difference between them.
  const auto both = [](auto change) {
    return [change](Surface& first, Surface& second) { change(first), change(second); };
  };
  const auto moving = both([](Surface& surface) { surface.lighting = Lighting::Moving; });
  const auto glowing = both([](Surface& surface) {
    surface.lighting = Lighting::Glow;
    surface.light = Vec3(1.5f);
  });
  const Case cases[] = {
      {"alike", [](Surface&, Surface&) {}, true},
      {"moved, turned and tinted",
       [](Surface&, Surface& second) {
         second.toWorld = ComposeMatrix(second.center, FromEuler({80, 10, 0}), {1, 2, 1});
         second.color = {0.3f, 1, 0.5f, 1};
       },
       true},
      {"moving in other light",
       [&](Surface& first, Surface& second) {
         moving(first, second);
         second.light = Vec3(0.4f, 0.5f, 0.9f);
         // Surfaces lit as moving may differ in light and levels, while the next case shows that a
         // dimmer lamp alone keeps vertex-lit ones apart.
         second.levels.lamp = 0.1f;
       },
       true},
      {"in a room whose lamps are dimmer", [](Surface&, Surface& second) { second.levels.lamp = 0.2f; }, false},
      {"at another hour", [](Surface&, Surface& second) { second.levels.day = Vec3(0.2f, 0.2f, 0.4f); }, false},
      {"lit as what moves", [](Surface&, Surface& second) { second.lighting = Lighting::Moving; }, false},
      {"glowing alike", glowing, true},
      {"glowing brighter",
       [&](Surface& first, Surface& second) {
         glowing(first, second);
         // The first keeps 1.5 from glowing, so only the strength differs.
         second.light = Vec3(2.5f);
       },
       false},
      {"beside a lamp",
       [](Surface&, Surface& second) {
         second.pointLit = true;
         second.pointPlaces[0] = Vec4(second.center - Vec3(1, 0, 1), 1 / 4.0f);
         second.pointColors[0] = Vec3(3);
       },
       false},
      {"shinier", [&](Surface&, Surface& second) { second.material = &shiny; }, false},
      {"double sided", [&](Surface&, Surface& second) { second.material = &doubleSided; }, false},
      {"without vertex colours", [&](Surface&, Surface& second) { second.material = &uncoloured; }, false},
      {"brighter than its colours",
       [](Surface&, Surface& second) {
         // A tint above 1 would take a full byte colour out of its range: 255 * 1.5 is 382.
         second.color = {1.5f, 1.2f, 1, 1};
       },
       false},
      {"bending", [&](Surface&, Surface& second) { second.deformed = sphere.places; }, false},
      {"see-through",
       [](Surface&, Surface& second) {
         second.blend = Material::Blend::Alpha;
         second.color.w = 0.5f;
       },
       false},
      {"a figure", [](Surface&, Surface& second) { second.pass = Surface::Pass::Figures; }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case starts from a fresh pair that stands side by side, so neither ball hides the
    // other.
    Surface first = Ball({-2, 0}, plain);
    Surface second = Ball({2, 0}, plain);
    test.differ(first, second);
    EXPECT_EQ(DrawCallsMerged({first, second}), test.merges ? 1 : 2);
  }

  // These need a picture, which no vertex can hold.
  Surface pictured = Ball({0, 0}, plain);
  // Takes is asked directly from here on, with nothing drawn.
  Material withPicture;
  withPicture.picture = std::make_shared<SurfacePicture>(SurfacePicture{.name = "wall"});
  pictured.material = &withPicture;
  EXPECT_FALSE(SurfaceMerger::Takes(pictured));
  Surface lightmapped = Ball({0, 0}, plain);
  lightmapped.lighting = Lighting::Lightmap;
  EXPECT_FALSE(SurfaceMerger::Takes(lightmapped));
}

TEST_F(SurfaceMergerTest, CopiesEachVertexOnceForEachSurface) {
  const std::span<const VertexIndex> all = sphere.indices;
  const std::span<const VertexIndex> half = all.first(all.size() / 2);
  SurfaceMerger merger;
  // The second round must give the same sizes as the first, which it does only if Clear drops all
  // that was added.
  for (int frame = 0; frame < 2; ++frame) {
    merger.Clear();
    merger.Add(Ball({-1, 0}, plain), all, Vec3(0, 1, 0));
    merger.Add(Ball({1, 0}, plain), half, Vec3(0, 1, 0));
    EXPECT_EQ(merger.Indices().size(), all.size() + half.size());
    // The distinct vertices behind the indices: 0, 1, 2, 2, 1, 3 lists six but uses four.
    const std::set<uint32_t> halfUsed(half.begin(), half.end());
    // The whole sphere brings all its vertices, the half only those that its triangles use.
    EXPECT_EQ(merger.Places().size(), sphere.places.size() + halfUsed.size());
    EXPECT_EQ(merger.Paints().size(), merger.Places().size());
    // The highest index names the last vertex, so the second surface's indices were moved past the
    // first's vertices and none of them points outside.
    EXPECT_EQ(*std::ranges::max_element(merger.Indices()), merger.Places().size() - 1);
  }
}

}  // namespace
}  // namespace fm

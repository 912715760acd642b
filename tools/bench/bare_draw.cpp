/*
 * Draws a lit, textured grid straight through GL, split into a chosen number of draw calls and
 * roughly a chosen number of triangles. The constructor builds the grid, uploads it and notes
 * which stretch of indices belongs to each call. Frame then sets the GL state it needs, draws the
 * stretches in order and waits for the GPU. Parts holds the GL objects, which need a current
 * context from construction to destruction.
 */
#include "bench/bare_draw.h"

#include <cmath>

#include "platform/render/gl/buffer.h"
#include "platform/render/gl/texture.h"
#include "platform/render/paint/surface_painter.h"
#include "platform/render/paint/surface_shader.h"
#include "platform/render/window.h"

namespace fm::bench {
namespace {

constexpr glm::ivec2 kScreen(1280, 720);
constexpr float kCovered = 0.96f;  // of the screen's area
constexpr int kPictureSide = 512;
constexpr int kLightmapSide = 256;

/// A checked picture, so that every pixel samples something that differs from its neighbour's.
Bitmap Checks(int side, int period) {
  Bitmap bitmap{glm::ivec2(side)};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // With a period of 16, x = 15 on the first row falls in an even square and gives 200, and x
      // = 16 in an odd one and gives 90.
      const uint8_t level = (x / period + y / period) % 2 == 0 ? 200 : 90;
      uint8_t* texel = bitmap.At(x, y);
      texel[0] = level, texel[1] = static_cast<uint8_t>(level / 2), texel[2] = 120, texel[3] = 255;
    }
  }
  return bitmap;
}

}  // namespace

struct BareDraw::Parts {
  // When no window is made here, the caller's context must already be current, because the
  // textures below are created along with this object.
  explicit Parts(BareDraw::Window where)
      : window(where == BareDraw::Window::Own
                   ? std::make_unique<fm::Window>(WindowOptions{.size = kScreen, .offscreen = true})
                   : nullptr) {}

  std::unique_ptr<fm::Window> window;  // made before all that needs its context
  SurfacePicture pictureName{.name = "checks"};
  Material material;
  Surface surface;
  View view;
  std::optional<SurfaceShader> shader;
  gl::Texture picture{gl::MakeMipmaps(Checks(kPictureSide, 16), true), true};
  gl::Texture lightmap{gl::MakeMipmaps(Checks(kLightmapSide, 32), true), false};
  SurfacePainter::MeshBuffers buffers;
  std::vector<std::pair<size_t, size_t>> calls;  // first index, index count
};

BareDraw::BareDraw(int calls, int triangles, Window window) : parts_(std::make_unique<Parts>(window)) {
  Parts& parts = *parts_;
  // A grid in the plane z = 1 before an eye at the origin that looks along z, as wide as the picture shows it.
  const float side = std::sqrt(kCovered);
  // With a view of 90 degrees the picture is 2 high at z = 1, so half of it is 1; scaling both
  // sides by the root of 0.96 covers 0.96 of the area.
  const Vec2 half = side * Vec2(static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y), 1);
  // Makes the cells nearly square, with at least one row for each call. For 10000 triangles in 10
  // calls this gives 53 rows and 94 columns, so 9964 triangles are drawn.
  const int rows = std::max(calls, static_cast<int>(std::lround(std::sqrt(triangles / 2.0 * half.y / half.x))));
  const int columns = std::max(1, triangles / (2 * rows));
  std::vector<VertexPlace> places;
  std::vector<VertexPaint> paints;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 at(static_cast<float>(column) / static_cast<float>(columns),
                    static_cast<float>(row) / static_cast<float>(rows));
      places.push_back({Vec3((at * 2.0f - 1.0f) * half, 1), Vec3(0, 0, -1)});
      paints.push_back({.uv = at * 4.0f, .lightmapUv = at, .day = glm::u8vec4(180), .lamp = glm::u8vec4(40)});
    }
  }
  std::vector<uint16_t> indices;
  for (int call = 0; call < calls; ++call) {
    const size_t first = indices.size();
    // Whole-number division shares out the rows without gaps or overlaps: 53 rows in 10 calls give
    // the first call rows 0 to 4 and the last 47 to 52.
    for (int row = call * rows / calls; row < (call + 1) * rows / calls; ++row) {
      for (int column = 0; column < columns; ++column) {
        // Indices are 16 bits wide, so the grid's corners must number at most 65536.
        const auto at = [&](int r, int c) { return static_cast<uint16_t>(r * (columns + 1) + c); };
        // Both triangles run clockwise as the eye sees them, which Frame declares to be the front;
        // the other order would be culled.
        for (const uint16_t corner : {at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column),
                                      at(row + 1, column + 1), at(row, column + 1)}) {
          indices.push_back(corner);
        }
      }
    }
    parts.calls.emplace_back(first, indices.size() - first);
  }
  parts.buffers.places.Upload(places);
  parts.buffers.paints.Upload(paints);
  // GL keeps the index buffer's binding in the bound vertex array, so the layout is bound before
  // the indices are uploaded.
  parts.buffers.layout.Bind();
  parts.buffers.indices.Upload(indices);

  parts.material.picture = std::make_shared<SurfacePicture>(parts.pictureName);
  parts.surface = {.material = &parts.material, .lighting = Surface::Lighting::Lightmap};
  // Built only now because it needs the finished surface, which in turn points to the material in
  // the same Parts.
  parts.shader.emplace(parts.surface);
  const Mat4 projection = glm::perspectiveLH_NO(
      glm::radians(90.0f), static_cast<float>(kScreen.x) / static_cast<float>(kScreen.y), 0.1f, 10.0f);
  // The eye is at the origin and looks along z, so the projection alone takes the world to the
  // screen.
  parts.view = {.worldToClip = projection, .viewport = {0, 0, kScreen}};
}

// Defined here, where Parts is a complete type that its unique_ptr can delete.
BareDraw::~BareDraw() = default;

void BareDraw::Frame() {
  Parts& parts = *parts_;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, kScreen.x, kScreen.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  parts.buffers.layout.Bind();
  parts.picture.Bind(SurfaceShader::kPictureUnit);
  parts.lightmap.Bind(SurfaceShader::kLightmapUnit);
  for (const auto& [first, count] : parts.calls) {
    // Set up again for each call although the surface stays the same, so the cost of a call
    // includes it.
    parts.shader->Use(parts.surface, parts.view);
    // The last argument is an offset in bytes: in the example above the second call starts at
    // index 5 * 94 * 6 = 2820, which is byte 5640.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * sizeof(uint16_t)));
  }
  // Waits until the GPU is done, so that time measured around Frame includes the drawing and not
  // just the handing over of commands.
  glFinish();
}

}  // namespace fm::bench

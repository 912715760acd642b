/*
 * Draws a camera's view in layers that depend on their order. BeginFrame first settles the rooms,
 * the daylight and the textures for the whole frame; Draw then runs once per camera, gathers the
 * surfaces in sight and paints scenery, shadows, figures, sky, blended surfaces and particles over
 * a cleared target. Shadows and particles are tested for visibility here, and go through the
 * shared sprite painter.
 */
#include "platform/render/paint/view_painter.h"

#include "platform/render/camera.h"
#include "platform/render/lights.h"
#include "platform/render/material_library.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/scene_manager.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

constexpr float kNoon = 12;
constexpr float kVignette = 0.42f;
/// The bearing of the sun that the garden was baked with, but low enough to be seen.
const Vec3 kToSun(-0.42f, 0.4f, -0.56f);

// An empty area means that no cell showing the extent is in sight, which spares the frustum test.
bool Shows(const Extent& extent, const View& view, const RoomMap::Sight& sight) {
  const ViewArea area = sight.Of(Use<Stage>().rooms.Map().CellsShowing(extent, view.eye));
  return !area.IsEmpty() && Frustum(view.worldToClip, area).Touches(extent);
}

View ViewOf(const Camera& camera, glm::ivec4 viewport, bool flipped) {
  const SceneObject& object = camera.Object();
  const Mat4 flip = ComposeMatrix(Vec3(0), kNoRotation, {1, flipped ? -1 : 1, 1});
  const float vignette = camera.background == Camera::Background::Sky ? kVignette : 0;
  // The values go in the order of View's fields; eye, right and up have the same type, so a swap
  // would still compile. Flipping mirrors the winding of triangles too.
  return {flip * camera.WorldToClip(), object.Position(), object.Right(), object.Up(), viewport, flipped, vignette};
}

}  // namespace

void ViewPainter::BeginFrame() {
  Stage& stage = Use<Stage>();
  stage.rooms.Refresh();
  daylight_ = Daylight::At(stage.skies.empty() ? kNoon : stage.skies.back()->timeOfDay);
  if (scene_ != Scenes().ActiveScene()) {
    scene_ = Scenes().ActiveScene();
    // This must precede pictures_.BeginFrame, which counts the frame. A change stamped at 10
    // leaves frames 11 to 13 for drawing, and at 14 the full textures go if none was needed.
    pictures_.ChangeScene();
  }
  pictures_.BeginFrame();
  lightmaps_.BeginFrame();
  gatherer_.BeginFrame(daylight_.dayTerm);
  // By now finished readings have become textures, and the daylight is known.
  warmUp_.Step(daylight_.dayTerm);
  surfaces_.BeginFrame();
}

void ViewPainter::Draw(const Camera& camera, glm::ivec4 viewport, bool flipped, std::span<const glm::ivec4> covered) {
  const View view = ViewOf(camera, viewport, flipped);
  const RoomMap::Sight sight = Use<Stage>().rooms.Map().See(view.eye, view.worldToClip);
  const std::span<const Surface> surfaces = gatherer_.Gather(camera, view, sight);
  const auto drawPass = [&](Surface::Pass pass) {
    // The binary search needs the gathered surfaces sorted by pass.
    surfaces_.Draw(std::ranges::equal_range(surfaces, pass, {}, &Surface::pass), view);
  };

  Clear(camera, view, covered);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  drawPass(Surface::Pass::Scenery);
  // Shadows darken the scenery that is already there, and figures come after so that they are not
  // darkened.
  DrawShadows(camera, view, sight);
  drawPass(Surface::Pass::Figures);
  if (const ViewArea& area = sight.areas[RoomMap::kOutdoors];
      camera.background == Camera::Background::Sky && !area.IsEmpty()) {
    sky_.Draw(view, area, daylight_, kToSun, Clock().Time());
  }
  // Decals and overlays lie right on what they cover.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull depth towards the eye, so that coplanar surfaces pass the depth test.
  glPolygonOffset(-1, -2);
  drawPass(Surface::Pass::Blended);
  glDisable(GL_POLYGON_OFFSET_FILL);
  DrawParticles(camera, view, sight);
}

void ViewPainter::Clear(const Camera& camera, const View& view, std::span<const glm::ivec4> covered) {
  // Indoors no sky is drawn, and a crack between two walls is least seen in this colour.
  constexpr Vec4 kIndoors(0.3f, 0.22f, 0.22f, 1);
  const Color& own = camera.color;
  // Premultiplied: alpha is set to 1 before the product, since it would otherwise be squared. An
  // alpha of 0.5 halves all three colours and ends as 0.5.
  const Vec4 color = camera.background == Camera::Background::Sky ? kIndoors : own.WithAlpha(1).AsVec4() * own.a;
  const glm::ivec4 rect = view.viewport;
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  // glClear ignores the viewport, so without the scissor a camera with part of the screen would
  // wipe the rest.
  if (camera.output != Camera::Output::Picture && camera.viewport != Vec4(0, 0, 1, 1)) glEnable(GL_SCISSOR_TEST);
  // Drawing surfaces may have left depth writing off, and glClear would then leave the depth as it
  // was.
  glDepthMask(GL_TRUE);
  glClearColor(color.x, color.y, color.z, color.w);
  const bool keepsColor = camera.background == Camera::Background::Nothing && camera.output != Camera::Output::Picture;
  glClear(GL_DEPTH_BUFFER_BIT | (keepsColor ? 0 : GL_COLOR_BUFFER_BIT));
  glDisable(GL_SCISSOR_TEST);
  // No pixel is shaded there: a software renderer's pixels are its dearest work.
  depthCover_.Draw(covered, rect);
}

void ViewPainter::DrawShadows(const Camera& camera, const View& view, const RoomMap::Sight& sight) {
  constexpr float kAboveRugs = 0.035f;  // metres
  constexpr Vec4 kShade(0.08f, 0.03f, 0.1f, 1);
  for (const BlobShadow* shadow : Use<Stage>().shadows) {
    const Vec3 center = shadow->Center() + kUp * kAboveRugs;
    const float radius = shadow->radius * shadow->Object().Scale().x;
    if (!camera.layers.Contains(shadow->Object().GetLayer())) continue;
    if (!Shows(Extent{center, center}.Grown(radius), view, sight)) continue;
    sprites_.Add(center, kRight * radius, kForward * radius, kShade * shadow->strength);
  }
  sprites_.Flush(sprites_.Blob(), view.worldToClip);
}

void ViewPainter::DrawParticles(const Camera& camera, const View& view, const RoomMap::Sight& sight) {
  for (const ParticleEffect* effect : Use<Stage>().effects) {
    if (effect->Particles().empty() || !camera.layers.Contains(effect->Object().GetLayer())) continue;
    const Vec3 source = effect->Object().Position();
    Extent extent{source, source};
    for (const auto& particle : effect->Particles()) extent.Add(effect->LookOf(particle).position);
    // Grown by half the largest size: a size of 0.2 and a growth of 3 give 0.3. Growth below 1
    // counts as 1.
    if (!Shows(extent.Grown(effect->size.y * std::max(effect->growth, 1.0f) / 2), view, sight)) continue;

    const bool lit = !effect->glows && !effect->additive && !camera.studioLight;
    // One sample at the source lights the whole effect.
    const Vec3 light = lit ? glm::min(glm::sqrt(gatherer_.LightOnMoving(source)), 1.0f) : Vec3(1);
    for (const auto& particle : effect->Particles()) {
      const auto [position, size, angle, color] = effect->LookOf(particle);
      const Vec2 turn = Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * size / 2.0f;
      sprites_.Add(position, view.right * turn.x + view.up * turn.y, view.up * turn.x - view.right * turn.y,
                   Vec4(Vec3(color.AsVec4()) * light, effect->additive ? 0 : 1) * color.a);
    }
    sprites_.Flush(ParticleTexture(effect->picture), view.worldToClip);
  }
}

const gl::Texture& ViewPainter::ParticleTexture(const Picture& picture) {
  if (!picture) return sprites_.Blob();
  auto& file = particlePictures_[picture.name];
  if (!file) file = PictureFile(picture, false);
  // With 0 the half-sized texture never suffices, so the full one is asked for; if the picture was
  // not prepared, Get reads it on the spot.
  return pictures_.Get(file, 0);
}

}  // namespace fm

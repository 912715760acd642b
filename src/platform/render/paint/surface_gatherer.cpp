/*
 * Turns the stage's renderers into a sorted list of surfaces for one camera. A renderer is dropped
 * at the first test that it fails: its layer, the whole picture and its size there, then the area
 * in which its room cells show. One that passes gets a shared surface with its matrix, light, pose
 * and point lights, which is copied and completed for each submesh. Poses last until BeginFrame,
 * so a mesh that several cameras see is deformed once a frame.
 */
#include "platform/render/paint/surface_gatherer.h"

#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/lights.h"
#include "platform/render/model/deform.h"
#include "platform/render/model/model.h"
#include "platform/render/shape_renderer.h"

namespace fm {
namespace {

using Lighting = Surface::Lighting;

/// Near things go first, to hide what is behind them before it is shaded. A room's walls surround the eye, but lie
/// behind its furniture, and are the dearest to shade.
float OpaqueOrder(const Surface& surface, Vec3 eye) {
  constexpr float kWallsBehind = 2;  // metres
  const Extent extent = surface.submesh->extent.Transformed(surface.toWorld);
  // An extent that holds the eye is at distance 0, so a room's walls sort as if 2 metres away,
  // after furniture at 1.5 metres.
  return extent.DistanceTo(eye) + (surface.lighting == Lighting::Lightmap ? kWallsBehind : 0);
}

/// How near the nearest triangle in view comes, if any is. A room's paintings are one submesh, and surround the eye.
std::optional<float> DistanceInView(const Surface& surface, const View& view) {
  // Frustum and eye are brought into the mesh's own space, which saves transforming each vertex.
  // The inverse needs a matrix that is not flat; Gather has dropped those.
  const Frustum frustum(view.worldToClip * surface.toWorld, surface.area);
  const Vec3 eye(glm::inverse(surface.toWorld) * Vec4(view.eye, 1));
  const Mesh& mesh = *surface.mesh;
  constexpr float kFar = std::numeric_limits<float>::max();
  float nearest = kFar;
  for (const Cluster& cluster : surface.submesh->clusters) {
    // A cluster that begins no nearer than the best triangle so far cannot improve on it, so its
    // triangles are not read.
    if (cluster.extent.DistanceTo(eye) >= nearest || !frustum.Touches(cluster.extent)) continue;
    for (uint32_t first = cluster.firstIndex; first < cluster.firstIndex + cluster.indexCount; first += 3) {
      Extent triangle;
      for (const VertexIndex vertex : std::span(mesh.indices).subspan(first, 3))
        triangle.Add(mesh.places[vertex].position);
      // A triangle is measured by its box, which is never farther than the triangle itself. An
      // error thus asks for a sharper picture, not a blurred one.
      if (const float distance = triangle.DistanceTo(eye); distance < nearest && frustum.Touches(triangle)) {
        nearest = distance;
      }
    }
  }
  return nearest < kFar ? std::optional(nearest) : std::nullopt;
}

Mat4 FacingCamera(const SceneObject& object, const Camera& camera) {
  return ComposeMatrix(object.Position(), camera.Object().Rotation(), object.Scale());
}

}  // namespace

// Has to come before a frame's first Gather. Without it, Deformed would hand out the poses of the
// frame before.
void SurfaceGatherer::BeginFrame(Vec3 day) {
  day_ = day;
  poseCount_ = 0;
}

std::span<const Surface> SurfaceGatherer::Gather(const Camera& camera, const View& view, const RoomMap::Sight& sight) {
  surfaces_.clear();
  constexpr float kFewestPixels = 3;
  // The angle that one pixel covers. With 1.05 radians over 1080 pixels it is about 0.001, so at
  // 10 metres anything shorter than some 3 centimetres is left out.
  const float pixelAngle = Radians(camera.fieldOfView) / static_cast<float>(view.viewport.w);
  const float smallestAngle = pixelAngle * kFewestPixels;
  const Frustum whole(view.worldToClip, ViewArea::Whole());
  for (const MeshRenderer* renderer : Use<Stage>().renderers) {
    if (!camera.layers.Contains(renderer->Object().GetLayer())) continue;
    // The cast is unchecked: a renderer whose source has no model must be a ShapeRenderer.
    const auto* shape = renderer->GetSource().model ? nullptr : static_cast<const ShapeRenderer*>(renderer);
    const bool billboard = shape && shape->billboard;
    // A billboard is turned only later, so its extent is grown by half the diagonal of its scale
    // to hold it at any angle.
    const Extent extent = renderer->WorldExtent().Grown(billboard ? Length(renderer->Object().Scale()) / 2 : 0);
    if (!whole.Touches(extent) || Length(extent.Size()) < extent.DistanceTo(view.eye) * smallestAngle) continue;
    const RoomMap::Cells cells = CellsOf(*renderer, extent, view.eye);
    const ViewArea area = sight.Of(cells);
    if (area.IsEmpty() || !Frustum(view.worldToClip, area).Touches(extent)) continue;

    Surface shared = Shared(*renderer, extent, view.eye, camera.studioLight);
    shared.area = area;
    shared.deformed = Deformed(*renderer);
    if (billboard) shared.toWorld = FacingCamera(renderer->Object(), camera);
    // A matrix that flattens the mesh has no inverse, which DistanceInView and the normals in
    // SurfaceMerger need.
    if (glm::determinant(shared.toWorld) == 0) continue;
    AddPointLights(shared, extent, cells);
    AddSubmeshes(*renderer, shared, view, pixelAngle);
  }
  // The sort is not stable, so surfaces with equal pass and order may come in any sequence.
  std::ranges::sort(surfaces_, {}, [](const Surface& surface) { return std::tuple(surface.pass, surface.order); });
  return surfaces_;
}

RoomMap::Cells SurfaceGatherer::CellsOf(const MeshRenderer& renderer, const Extent& extent, Vec3 eye) const {
  const RoomMap& map = Use<Stage>().rooms.Map();
  const MeshRenderer::Source& source = renderer.GetSource();
  // What is built into a room and does not move belongs to that room's cell alone; for the rest
  // the cells are sought anew by extent.
  const bool builtIn = source.model && source.model->room && !source.node->moves;
  return builtIn ? RoomMap::Cells{1} << map.CellOf(*source.model->room) : map.CellsShowing(extent, eye);
}

std::span<const VertexPlace> SurfaceGatherer::Deformed(const MeshRenderer& renderer) {
  const Mesh& mesh = *renderer.GetSource().mesh;
  if (mesh.weights.empty() && mesh.morphs.empty()) return {};
  for (const Pose& pose : std::span(poses_).first(poseCount_)) {
    if (pose.renderer == &renderer) return pose.places;
  }
  // Growing `poses_` moves the poses, but each vector keeps its heap memory, so spans handed out
  // earlier stay valid. That would end if `places` became an array inside Pose.
  if (poseCount_ == poses_.size()) poses_.emplace_back();
  Pose& pose = poses_[poseCount_++];
  pose.renderer = &renderer;
  morphWeights_.clear();
  for (int morph = 0; morph < std::ssize(mesh.morphs); ++morph) morphWeights_.push_back(renderer.MorphWeight(morph));
  Deform(mesh, morphWeights_, renderer.BoneMatrices(), pose.places);
  return pose.places;
}

Vec3 SurfaceGatherer::LightOnMoving(Vec3 point) const {
  // Paler and more even than the room's own light, so that figures and items stand out in any corner.
  const Vec3 light = Use<Stage>().rooms.LightAt(point, day_) * 0.85f + Vec3(0.13f, 0.13f, 0.2f);
  // Takes 35% of the colour out, towards its brightness. The power then lifts what is dark: where
  // the room gives no light at all, about (0.22, 0.22, 0.27) is left.
  const Vec3 paler = glm::mix(light, Vec3(glm::dot(light, Vec3(0.3f, 0.59f, 0.11f))), 0.35f);
  return glm::min(glm::pow(paler, Vec3(0.75f)), 1.2f);
}

Surface SurfaceGatherer::Shared(const MeshRenderer& renderer, const Extent& extent, Vec3 eye, bool studioLight) const {
  const MeshRenderer::Source& source = renderer.GetSource();
  Surface surface;
  surface.mesh = source.mesh;
  surface.figure = source.model && !source.model->skins.empty();
  const bool skinned = source.node && source.node->skin >= 0;
  // The vertices of a skinned mesh are placed by its bones alone; the object's matrix would move
  // them a second time.
  surface.toWorld = skinned ? Mat4(1) : renderer.Object().WorldMatrix();
  surface.center = extent.Center();
  surface.color = renderer.tint.AsVec4();
  surface.levels.day = day_;
  if (source.model && source.model->room) surface.levels.lamp = Use<Stage>().rooms.LampLevel(*source.model->room);

  if (source.node) {
    surface.lighting = Surface::LightingOf(*source.node);
    surface.lightmap = &source.node->lightmap;
  }
  if (surface.lighting == Lighting::Moving && !studioLight) {
    // A door stands between two rooms, and shows the light of the one that it is seen from.
    constexpr float kClearOfWall = 0.6f;  // metres
    const bool builtIn = source.model && source.model->room;
    // A limit of 0 leaves the point at the centre. For a built-in thing it moves up to 0.6 metres
    // towards the eye, but never past it.
    surface.light = LightOnMoving(surface.center + ClampLength(eye - surface.center, builtIn ? kClearOfWall : 0));
  }
  return surface;
}

void SurfaceGatherer::AddPointLights(Surface& surface, const Extent& extent, RoomMap::Cells cells) const {
  const Stage& stage = Use<Stage>();
  std::array<float, Surface::kMostPointLights> distances;
  distances.fill(std::numeric_limits<float>::max());
  for (const PointLight* light : stage.pointLights) {
    const Vec3 place = light->Object().Position();
    // This also drops a range of 0 or less, so the division by its square below is sound.
    if (extent.DistanceTo(place) >= light->range || light->intensity <= 0) continue;
    // A light counts only if it shares a cell with the surface, which keeps it from shining
    // through walls.
    if ((stage.rooms.Map().CellsShowing({place, place}, place) & cells) == 0) continue;
    // Replaces the farther of the lights kept so far. With lights at 3, 5 and 2 metres, the third
    // takes the place of the second, and 3 and 2 remain.
    const auto farthest = std::ranges::max_element(distances);
    const float distance = Distance(place, surface.center);
    if (distance >= *farthest) continue;
    *farthest = distance;
    const Vec3 color = light->color.AsVec4();
    surface.pointPlaces[farthest - distances.begin()] = Vec4(place, 1 / (light->range * light->range));
    surface.pointColors[farthest - distances.begin()] = color * color * light->intensity;
    surface.pointLit = true;
  }
}

void SurfaceGatherer::AddSubmeshes(const MeshRenderer& renderer, const Surface& shared, const View& view,
                                   float pixelAngle) {
  constexpr float kGlowOfUnlitLamp = 0.2f;
  for (size_t slot = 0; slot < shared.mesh->submeshes.size(); ++slot) {
    const Material& material = *renderer.MaterialAt(slot);
    Surface surface = shared;
    surface.submesh = &shared.mesh->submeshes[slot];
    surface.material = &material;
    surface.color *= material.color.WithAlpha(material.Opacity()).AsVec4();
    if (surface.color.w <= 0) continue;
    // Relies on the order of Material::Blend: anything translucent is raised to Alpha at least,
    // while a mode that ranks higher stays.
    surface.blend = surface.color.w < 1 ? std::max(material.blend, Material::Blend::Alpha) : material.blend;
    if (material.picture && surface.lighting == Lighting::Lightmap) {
      const std::optional<float> distance = DistanceInView(surface, view);
      if (!distance) continue;
      // How much of the picture one pixel spans: 0.5 per metre at 4 metres and 0.001 radians give
      // 0.002. Surfaces that skip this branch keep 0, the sharpest.
      surface.uvPerPixel = surface.submesh->uvPerMetre * *distance * pixelAngle;
    }
    if (material.glow > 0) {
      // Has to follow the test for Lightmap above, since it replaces the lighting. A glow of 2
      // shines with 0.4 when the lamp is at 0, and with 2 when it is at 1.
      surface.lighting = Lighting::Glow;
      surface.light = Vec3(material.glow * Lerp(kGlowOfUnlitLamp, 1, surface.levels.lamp));
      surface.pointLit = false;
    }

    if (surface.blend >= Material::Blend::Alpha) {
      surface.pass = Surface::Pass::Blended;
      // The farthest goes first, as blending needs. Submeshes of one renderer share a centre, so
      // the small step per slot keeps them in their own order: -5, then -4.9999.
      surface.order = -Distance(surface.center, view.eye) + static_cast<float>(slot) * 1e-4f;
    } else {
      surface.pass = surface.figure ? Surface::Pass::Figures : Surface::Pass::Scenery;
      surface.order = OpaqueOrder(surface, view.eye);
    }
    surfaces_.push_back(surface);

    if (material.OutlineWidth() <= 0) continue;
    // The outline is a second surface from the same submesh. It goes with the figures whatever the
    // pass of the first, and keeps that one's `order`.
    surface.lighting = Lighting::Outline;
    surface.color = material.outlineColor.AsVec4();
    surface.blend = Material::Blend::Opaque;
    surface.pass = Surface::Pass::Figures;
    surfaces_.push_back(surface);
  }
}

}  // namespace fm

/*
 * Gathers the fixed colliders on and below a surface as world-space triangles, has a walk mesh
 * built from them, and answers point and path questions on it. Enabling a surface gives the system
 * its mesh and disabling one takes the mesh away; without it, points come back empty and paths
 * false. Path searches snap both ends to the mesh first.
 */
#include "platform/navigation/navigation.h"

#include "platform/content/type.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/physics/collider.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

void AppendCorners(const Collider& collider, std::vector<Vec3>& corners) {
  const SceneObject& object = collider.Object();
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    for (const Vec3& corner : mesh->Triangles()) corners.push_back(object.PointToWorld(corner));
    return;
  }
  // Any other shape counts as its box. A corner's three bits are its sides.
  for (const int corner : {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,  //
                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5}) {
    // Corner 5 is binary 101, so its side is (1, -1, 1): right, bottom, front.
    const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    corners.push_back(object.PointToWorld(collider.center + collider.HalfSize() * side));
  }
}

// The mesh is taken once, when the surface is enabled, so a collider that moved later would leave
// its old shape behind in it.
bool IsFixedSolid(const Collider& collider) {
  static const Layer items = Layer::Named("Items");
  return collider.IsEnabled() && !collider.isTrigger && !collider.moves && !collider.Body() &&
         collider.Object().GetLayer() != items;
}

/// Every level is played in the same house, so the last mesh nearly always serves again.
std::shared_ptr<const WalkMesh> MeshFor(WalkGeometry geometry) {
  static WalkGeometry lastGeometry;
  static std::shared_ptr<const WalkMesh> lastMesh;
  if (!lastMesh || geometry != lastGeometry) {
    // Built before the geometry is stored: if the constructor throws, the old mesh and its
    // geometry still belong together.
    lastMesh = std::make_shared<WalkMesh>(geometry);
    lastGeometry = std::move(geometry);
  }
  return lastMesh;
}

}  // namespace

REGISTER_COMPONENT(NavigationSurface);

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
  type.Field("agentRadius", &NavigationSurface::agentRadius).AtLeast(0);
  type.Field("agentHeight", &NavigationSurface::agentHeight).AtLeast(0.5f);
  type.Field("stepHeight", &NavigationSurface::stepHeight).AtLeast(0);
  type.Order(-1900);  // before any script wakes and moves something, or asks the way
}

void NavigationSurface::OnEnabled() {
  WalkGeometry geometry{{}, agentRadius, agentHeight, stepHeight};
  for (const Collider* collider : Object().GetAllInChildren<Collider>()) {
    if (IsFixedSolid(*collider)) AppendCorners(*collider, geometry.corners);
  }
  Navigation().mesh_ = MeshFor(std::move(geometry));
}

void NavigationSurface::OnDisabled() { Navigation().mesh_.reset(); }

std::optional<Vec3> NavigationSystem::NearestPoint(Vec3 point, float maxDistance) const {
  const std::optional<Vec3> nearest = mesh_ ? mesh_->Nearest(point, point, Vec3(maxDistance)) : std::nullopt;
  // The box reaches further at its corners than the distance: with 1 m, a point (0.9, 0, 0.9) away
  // is inside it but 1.27 m off, and is dropped.
  return nearest && Distance(*nearest, point) <= maxDistance ? nearest : std::nullopt;
}

std::optional<Vec3> NavigationSystem::StandingPoint(Vec3 point) const {
  if (!mesh_) return std::nullopt;
  // First on the floor beneath it, from 2.6 m below to 0.6 m above; then anywhere near.
  if (const auto beneath = mesh_->Nearest(point, point - kUp, {2.5f, 1.6f, 2.5f})) return beneath;
  return NearestPoint(point, 8);
}

bool NavigationSystem::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) const {
  corners.clear();
  const std::optional<Vec3> start = StandingPoint(from);
  const std::optional<Vec3> end = StandingPoint(to);
  // Both ends are set only when there is a mesh, so `mesh_` needs no check of its own.
  return start && end && mesh_->FindPath(*start, *end, corners);
}

void NavigationSystem::Move() {
  // `Walk` divides by the frame's time, so a frame without any is skipped and the agents keep
  // their velocity.
  if (Clock().Delta() == 0) return;
  for (NavAgent* agent : agents_) agent->Walk(Clock().Delta());
}

}  // namespace fm

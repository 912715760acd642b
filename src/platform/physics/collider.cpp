/*
 * Ties collider components to the physics scene: enabling one hands it to the scene, which gives
 * it a proxy, and disabling one takes that proxy away. Questions about trigger contact go through
 * the proxy to the scene's contact tracker, while the world box comes from the object's matrix and
 * the shape's half size. Mesh colliders share their corners by model name and mesh number.
 */
#include "platform/physics/collider.h"

#include "platform/content/model_source.h"
#include "platform/content/type.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace fm {

REGISTER_COMPONENT(Collider);
REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::center);
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("moves", &Collider::moves);
  type.Order(-2000);  // solid before any script wakes and casts a ray
}

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::Body() const { return Object().GetInParent<RigidBody>(); }

Bounds Collider::WorldBounds() const {
  const Mat4& world = Object().WorldMatrix();
  const Vec3 half = HalfSize();
  // The matrix columns carry rotation and scale, and their absolute values add up to the farthest
  // reach along each world axis: a box of half size 0.5 turned 45 degrees about y reaches 0.707
  // along x and z.
  const Vec3 reach = glm::abs(world[0]) * half.x + glm::abs(world[1]) * half.y + glm::abs(world[2]) * half.z;
  const Vec3 middle = Object().PointToWorld(center);
  return {middle - reach, middle + reach};
}

bool Collider::Overlaps(const Collider& other) const {
  // A collider that is switched off has no proxy, so the answer is then false.
  return proxy_ && other.proxy_ && Physics().Scene().contacts.AreOverlapping(*proxy_, *other.proxy_);
}

std::vector<Collider*> Collider::Overlapping() const {
  return proxy_ ? Physics().Scene().contacts.Overlapping(*proxy_) : std::vector<Collider*>();
}

void Collider::OnEnabled() { Physics().Scene().Add(*this); }
void Collider::OnDisabled() { Physics().Scene().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>();
  type.Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>();
  type.Field("radius", &SphereCollider::radius).AtLeast(0);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>();
  type.Field("radius", &CapsuleCollider::radius).AtLeast(0);
  type.Field("height", &CapsuleCollider::height).AtLeast(0);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>();
  type.Field("model", &MeshCollider::model).Required();
  type.Field("mesh", &MeshCollider::mesh).AtLeast(0);
}

const std::vector<Vec3>& MeshCollider::Triangles() const {
  // Map entries never move, so a returned reference stays valid while other meshes are added.
  static std::map<std::pair<std::string, int>, std::vector<Vec3>> meshes;
  std::vector<Vec3>& corners = meshes[{model.name, mesh}];
  if (corners.empty()) corners = Use<ModelSource>().Triangles(model.name, mesh);
  if (corners.empty()) throw ContentError({model.Path()}, "a collision mesh is missing or empty");
  return corners;
}

Vec3 MeshCollider::HalfSize() const {
  Vec3 half(0);
  // The box is centred on the object's origin: corners from -1 to 3 along x give a half size of 3,
  // not 2.
  for (const Vec3& corner : Triangles()) half = glm::max(half, glm::abs(corner));
  return half;
}

void SetCollidersEnabled(SceneObject& object, bool enabled) {
  for (Collider* collider : object.GetAllInChildren<Collider>(Search::All)) collider->SetEnabled(enabled);
}

}  // namespace fm

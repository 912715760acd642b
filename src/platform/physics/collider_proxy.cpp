/*
 * Mirrors a collider component as a Bullet collision object. Follow copies the pose across and has
 * Reshape build a new shape when the size or scale differs, while HasChanged compares the collider
 * with what Follow last stored. Meshes share one search tree for each model and mesh, and bare
 * scenery is picked out once, when the proxy is made.
 */
#include "platform/physics/collider_proxy.h"

#include <map>

#include "platform/physics/bullet_math.h"
#include "platform/physics/rigid_body.h"

namespace fm {
namespace {

bool IsMesh(const Collider& collider) { return dynamic_cast<const MeshCollider*>(&collider) != nullptr; }

bool IsBareScenery(const Collider& collider) {
  const SceneObject& object = collider.Object();
  const auto isSolidCollider = [](const Component* component) {
    const auto* other = dynamic_cast<const Collider*>(component);
    return other && !other->isTrigger;
  };
  return IsMesh(collider) || (object.Tag().empty() && std::ranges::all_of(object.Components(), isSolidCollider) &&
                              !collider.Body() && typeid(collider) == typeid(BoxCollider));
}

/// A mesh's search tree is built once a run, however often its scene is loaded.
btBvhTriangleMeshShape& MeshShape(const MeshCollider& collider) {
  struct Built {
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
  };
  // Each shape keeps a pointer to the triangles beside it, so an entry must stay where it is; a
  // std::map never moves its entries.
  static std::map<std::pair<std::string, int>, Built> meshes;
  Built& built = meshes[{collider.model.name, collider.mesh}];
  if (!built.shape) {
    const std::vector<Vec3>& corners = collider.Triangles();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      built.triangles.addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    built.shape = std::make_unique<btBvhTriangleMeshShape>(&built.triangles, true);
  }
  return *built.shape;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, uint64_t id)
    : collider(collider), id(id), isScenery(IsBareScenery(collider)) {
  object.setUserPointer(this);
  object.setFriction(0.8f);
  object.setRestitution(1);
  // Bullet does not refresh the bounding box of a sleeping object by itself, so whoever calls
  // Follow must also update the box in the world.
  object.setActivationState(ISLAND_SLEEPING);
  Follow();
  // With the search position set to the starting pose, a new collider has no trail to be searched
  // along.
  settledAt = object.getWorldTransform().getOrigin();
}

bool ColliderProxy::HasChanged() const {
  return HasMoved() || collider.isTrigger != wasTrigger_ ||
         (!isScenery && (collider.center != center_ || collider.HalfSize() != halfSize_));
}

void ColliderProxy::Follow() {
  const SceneObject& owner = collider.Object();
  const Vec3 scale = owner.Scale();
  const Vec3 halfSize = isScenery && shape_ ? halfSize_ : collider.HalfSize();
  // The tolerance keeps rounding in the scale from rebuilding the shape at every move.
  if (!shape_ || halfSize != halfSize_ || Distance(scale, scale_) > 1e-4f) {
    halfSize_ = halfSize;
    Reshape(scale);
  }
  center_ = collider.center;
  wasTrigger_ = collider.isTrigger;
  poseVersion_ = owner.PoseVersion();
  object.setWorldTransform(ToBullet(owner.PointToWorld(center_), owner.Rotation()));
  unsettled = true;
}

void ColliderProxy::Reshape(Vec3 scale) {
  scale_ = scale;
  // A flat box gets a half size of at least 0.005 on each axis, which leaves 0.001 of core inside
  // the margin of 0.004.
  const Vec3 half = glm::max(halfSize_ * scale, Vec3(kShapeMargin * 1.25f));
  const float radius = std::max(half.x, half.z);
  if (IsMesh(collider)) {
    btBvhTriangleMeshShape& mesh = MeshShape(static_cast<MeshCollider&>(collider));
    if (Distance(scale, Vec3(1)) < 1e-4f) {
      // This pointer owns nothing: the shared mesh belongs to the static map and must not be
      // deleted with the proxy.
      shape_ = std::shared_ptr<btCollisionShape>(std::shared_ptr<void>(), &mesh);
    } else {
      shape_ = std::make_shared<btScaledBvhTriangleMeshShape>(&mesh, ToBullet(scale));
    }
  } else if (dynamic_cast<SphereCollider*>(&collider)) {
    // An uneven scale takes the largest axis: radius 0.5 at scale (1, 2, 1) gives a sphere of
    // radius 1.
    shape_ = std::make_shared<btSphereShape>(std::max(radius, half.y));
  } else if (dynamic_cast<CapsuleCollider*>(&collider)) {
    // Bullet wants the distance between the cap centres, not the full height: radius 0.5 and
    // height 2 give 1. A capsule shorter than its caps becomes a sphere.
    shape_ = std::make_shared<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.0f));
  } else {
    shape_ = std::make_shared<btBoxShape>(ToBullet(half));
    shape_->setMargin(kShapeMargin);
  }
  object.setCollisionShape(shape_.get());
}

bool ColliderProxy::IsObstacle() const {
  if (collider.isTrigger) return false;
  // Colliders of a free body are left out because the body's own Bullet object stands for them.
  const RigidBody* body = isScenery ? nullptr : collider.Body();
  return !body || !body->IsFree();
}

}  // namespace fm

/*
 * Owns the Bullet world and answers the shape and ray queries asked of it. Each query template
 * wraps a Bullet result callback in `Filtered`, so that the caller's predicate picks the
 * colliders, and turns what Bullet reports into `RayHit`s in the program's own types. The queries
 * read Bullet's copy of the scene, so `FollowMoves` has to run first when something has moved.
 * Colliders and bodies are held as plain pointers that others own.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/physics/body_proxy.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_world.h"

namespace fm {

class CharacterMover;

/// The Bullet world behind `PhysicsWorld`, with the running colliders and bodies.
class PhysicsScene {
 public:
  PhysicsScene();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Stores the pointer with no look for duplicates. The body stays the property of its object and
  // must be taken out again before it dies; `RigidBody` does both as it is enabled and disabled.
  void Add(RigidBody& body) { bodies_.push_back(&body); }
  void Remove(RigidBody& body);

  /// Brings Bullet up to date with the objects that have moved. Call it before a query.
  void FollowMoves();
  void Step();
  // Looks for `b` in the row of `a`. The layer's index picks the row unchecked, so it must be
  // below 32.
  bool Collide(Layer a, Layer b) const { return solidTo_[a.index].Contains(b); }

  /// The nearest hit on a collider for which `accept(const ColliderProxy&)` holds.
  template <class Filter>
  std::optional<RayHit> CastRay(Vec3 from, Vec3 to, Filter accept) {
    // `result` keeps a reference to `accept`, which is this function's own copy and so outlives
    // the cast.
    Filtered<btCollisionWorld::ClosestRayResultCallback, Filter> result(accept, ToBullet(from), ToBullet(to));
    // A ray without length has no direction to test along. Skipping it leaves the result without a
    // hit, and the next line returns nothing.
    if (from != to) world_.rayTest(ToBullet(from), ToBullet(to), result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is the share of the way from `from` to `to`: a hit at 0.25 of a 10 metre ray is
    // 2.5 metres away.
    return RayHit{&ColliderProxy::Of(result.m_collisionObject)->collider, FromBullet(result.m_hitPointWorld),
                  Normalized(FromBullet(result.m_hitNormalWorld)), Distance(from, to) * result.m_closestHitFraction};
  }

  /// Like `CastRay`, for an unturned shape. Only surfaces that face the move by more than `leastFacing` count.
  template <class Filter>
  std::optional<RayHit> Sweep(const btConvexShape& shape, Vec3 from, Vec3 to, float leastFacing, Filter accept) {
    using Base = Filtered<btCollisionWorld::ClosestConvexResultCallback, Filter>;
    // Drops surfaces by their direction before the base class can take them as the nearest hit.
    // `back` and `least` are not constructor arguments, so they must be set before the sweep
    // starts.
    struct Facing : Base {
      using Base::Base;
      // Bullet says through `inWorld` which space the normal is in, whatever the field's name
      // suggests. A local one is turned by the object's rotation before it is compared.
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool inWorld) override {
        const btVector3 normal = inWorld
                                     ? hit.m_hitNormalLocal
                                     : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
        // `back` has length 1, so the product is the cosine of the angle between the surface's
        // normal and the way back: 0.5 accepts less than 60 degrees, and 0 refuses walls that the
        // shape slides along. Returning the present closest fraction for a refused surface leaves
        // the search range as it was, so others can still be found.
        return normal.dot(back) > least ? Base::addSingleResult(hit, inWorld) : this->m_closestHitFraction;
      }
      btVector3 back;
      float least;
    } result(accept, ToBullet(from), ToBullet(to));
    result.back = ToBullet(Normalized(from - to));
    result.least = leastFacing;
    // Both ends have the same rotation, so the shape slides without turning.
    if (from != to) world_.convexSweepTest(&shape, ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), result);
    if (!result.hasHit()) return std::nullopt;
    return RayHit{&ColliderProxy::Of(result.m_hitCollisionObject)->collider, FromBullet(result.m_hitPointWorld),
                  Normalized(FromBullet(result.m_hitNormalWorld)), Distance(from, to) * result.m_closestHitFraction};
  }

  /// Calls `touch(const RayHit&)` for each point at which an unturned shape is inside an accepted collider. The hit's
  /// normal points out of that collider, and its distance is the depth.
  template <class Filter, class Visitor>
  void Probe(btConvexShape& shape, Vec3 position, Filter accept, Visitor touch) {
    using Base = Filtered<btCollisionWorld::ContactResultCallback, Filter>;
    // Hands each contact to the visitor as it comes and stores none, so one collider may be
    // reported several times.
    struct Touches : Base {
      Touches(Filter& accept, Visitor& touch) : Base(accept), touch(touch) {}
      btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                               const btCollisionObjectWrapper* b, int, int) override {
        // Bullet may pass the pair in either order. The probe is a bare object whose user pointer
        // is null, which tells it from the colliders' objects.
        const bool probeIsA = a->getCollisionObject()->getUserPointer() == nullptr;
        // Bullet also reports points where the surfaces are near but still apart; their distance
        // is zero or more. An overlap of 2 centimetres arrives as -0.02 and is passed on as a
        // depth of 0.02.
        if (point.getDistance() >= 0) return 0;
        // Bullet's normal points from B towards A. With the probe as A it already points out of
        // the collider; with the probe as B it has to be reversed.
        touch(RayHit{&ColliderProxy::Of((probeIsA ? b : a)->getCollisionObject())->collider,
                     FromBullet(point.m_positionWorldOnB),
                     FromBullet(point.m_normalWorldOnB) * (probeIsA ? 1.0f : -1.0f), -point.getDistance()});
        return 0;
      }
      Visitor& touch;
    } result(accept, touch);
    // The probe is never added to the world. It exists for this one test, and other queries cannot
    // meet it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(position, kNoRotation));
    world_.contactTest(&probe, result);
  }

  ContactTracker contacts;

 private:
  // Adds the caller's predicate to any Bullet result callback. It holds a reference to the
  // predicate, which must live as long as the callback.
  template <class Callback, class Filter>
  struct Filtered : Callback {
    template <class... Args>
    explicit Filtered(Filter& accept, const Args&... arguments) : Callback(arguments...), accept(accept) {}
    // Bullet asks this before it tests the exact shapes, so a refused collider costs little and
    // cannot hide one behind it. The base version is not called, so Bullet's own groups and masks
    // have no say here. Objects without a proxy are left out.
    bool needsCollision(btBroadphaseProxy* candidate) const override {
      const ColliderProxy* proxy = ColliderProxy::Of(static_cast<btCollisionObject*>(candidate->m_clientObject));
      return proxy && accept(*proxy);
    }
    Filter& accept;
  };

  /// Lets a body collide only with what is solid to it.
  class Dispatcher : public btCollisionDispatcher {
   public:
    // Only keeps the reference: the scene is still being built when this runs.
    Dispatcher(btCollisionConfiguration* configuration, const PhysicsScene& scene)
        : btCollisionDispatcher(configuration), scene_(scene) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

   private:
    const PhysicsScene& scene_;
  };

  void Follow(ColliderProxy& proxy);
  void Release(RigidBody& body);
  bool PrepareBodies();
  void StepBodies();
  void CollectBodyContacts();

  // The world holds pointers to the four members above it, so they must be declared first. Members
  // are destroyed in reverse order, which takes the world down while its helpers still exist.
  btDefaultCollisionConfiguration configuration_;
  Dispatcher dispatcher_{&configuration_, *this};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  std::vector<ColliderProxy*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<CharacterMover*> movers_;
  // One row for each layer index: the layers that are solid to it. `Collide` reads it.
  std::array<LayerMask, 32> solidTo_;
  float gravity_ = 0;
  uint64_t lastId_ = 0;
};

}  // namespace fm

/*
 * Owns the Bullet world and runs the fixed step over colliders, bodies and movers. Each step first
 * brings the proxies up to date, then simulates the free bodies, gathers solid touches from them
 * and the movers, searches for triggers and finally reports the contacts. Colliders and bodies lie
 * in separate groups, so Bullet pairs colliders only with bodies, and layers decide which of those
 * pairs collide.
 */
#include "platform/physics/physics_scene.h"

#include "platform/content/type.h"
#include "platform/physics/mover_sweep.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

// Bullet pairs only bodies with something. Triggers are searched by the contact tracker.
constexpr int kColliderGroup = 1;
constexpr int kBodyGroup = 2;

struct PhysicsSettings {
  static void Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity).Required();
    type.Field("passThrough", &PhysicsSettings::passThrough);
  }

  float gravity = 0;
  std::vector<std::array<Layer, 2>> passThrough;
};

/// The solid collider that an object of the Bullet world stands for, if any.
const ColliderProxy* SolidOf(const btCollisionObject* object) {
  // A collider that belongs to a free body gives null here; the body's own object below stands for
  // it.
  if (const ColliderProxy* proxy = ColliderProxy::Of(object)) return proxy->IsObstacle() ? proxy : nullptr;
  const Collider* collider = static_cast<const BodyProxy*>(object->getUserPointer())->outline.collider;
  return collider ? ColliderProxy::Of(*collider) : nullptr;
}

/// Bullet's pools are sized for thousands of bodies; ours overflow to the heap if they ever must.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

// Bullet asks this for pairs whose boxes overlap. Triggers yield no solid collider, so they never
// push a body.
bool PhysicsScene::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const ColliderProxy* first = SolidOf(a);
  const ColliderProxy* second = SolidOf(b);
  return first && second && scene_.Collide(first->collider.Object().GetLayer(), second->collider.Object().GetLayer());
}

PhysicsScene::PhysicsScene() : configuration_(SmallPools()) {
  const auto settings = LoadRecord<PhysicsSettings>("settings/physics");
  gravity_ = settings.gravity;
  for (const auto& [a, b] : settings.passThrough) {
    // Both directions are removed, so that Collide gives the same answer whichever layer comes
    // first.
    solidTo_[a.index] = solidTo_[a.index].Without(b);
    solidTo_[b.index] = solidTo_[b.index].Without(a);
  }
  // Bullet then skips the boxes of sleeping objects, which all collider proxies are; Follow
  // updates those that change.
  world_.setForceUpdateAllAabbs(false);
  world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
  world_.getDispatchInfo().m_allowedCcdPenetration = 0.005f;
}

void PhysicsScene::Add(Collider& collider) {
  // An id is never reused: a collider that is switched off and on gets a higher one and moves to
  // the end of the contact order.
  collider.proxy_ = std::make_unique<ColliderProxy>(collider, ++lastId_);
  colliders_.push_back(collider.proxy_.get());
  world_.addCollisionObject(&collider.proxy_->object, kColliderGroup, kBodyGroup);
  if (auto* mover = dynamic_cast<CharacterMover*>(&collider)) movers_.push_back(mover);
}

void PhysicsScene::Remove(Collider& collider) {
  // The proxy is taken out of the collider first but lives until the end of this function, because
  // the tracker, the world and the list still need it.
  const std::unique_ptr<ColliderProxy> proxy = std::move(collider.proxy_);
  contacts.Forget(*proxy);
  world_.removeCollisionObject(&proxy->object);
  std::erase(colliders_, proxy.get());
  std::erase(movers_, &collider);
}

void PhysicsScene::Remove(RigidBody& body) {
  Release(body);
  std::erase(bodies_, &body);
}

void PhysicsScene::Release(RigidBody& body) {
  // The world holds a plain pointer to the body, so it must let go before the proxy is destroyed.
  if (body.proxy_) world_.removeRigidBody(&body.proxy_->body);
  body.proxy_.reset();
}

void PhysicsScene::Follow(ColliderProxy& proxy) {
  const btCollisionShape* shape = proxy.object.getCollisionShape();
  proxy.Follow();
  if (shape != proxy.object.getCollisionShape()) {
    // Bullet caches a collision algorithm for each pair, chosen for the shapes it had then. After
    // a change of shape these must go, or they would work with the old one.
    broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(proxy.object.getBroadphaseHandle(), &dispatcher_);
  }
  world_.updateSingleAabb(&proxy.object);
}

void PhysicsScene::FollowMoves() {
  for (ColliderProxy* proxy : colliders_) {
    // This compares pose versions only, which is cheap enough for every character move; changed
    // sizes and trigger flags wait for the next step.
    if (proxy->HasMoved()) Follow(*proxy);
  }
}

bool PhysicsScene::PrepareBodies() {
  bool anyFree = false;
  for (RigidBody* body : bodies_) {
    if (body->isKinematic) {
      Release(*body);
      // Velocities are cleared in every kinematic step, so a body that is set free again starts
      // from rest.
      body->velocity = body->angularVelocity = body->pendingVelocity_ = Vec3(0);
      continue;
    }
    const BodyProxy::Outline outline = BodyProxy::Outline::Of(*body);
    const bool isNew = !body->proxy_ || !body->proxy_->outline.Matches(outline);
    if (isNew) {
      Release(*body);
      body->proxy_ = std::make_unique<BodyProxy>(*body, outline);
      // This has to come before addRigidBody, which would otherwise give the body the world's
      // gravity; the scene passes its own to BeforeStep instead.
      body->proxy_->body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    }
    body->proxy_->BeforeStep(gravity_);
    // A body without a solid collider gets an empty mask and so collides with nothing.
    if (isNew) world_.addRigidBody(&body->proxy_->body, kBodyGroup, outline.collider ? kBodyGroup | kColliderGroup : 0);
    anyFree = true;
  }
  return anyFree;
}

void PhysicsScene::StepBodies() {
  // With 0 substeps Bullet advances by exactly the given time in one step, without interpolating.
  world_.stepSimulation(GameClock::kFixedDelta, 0);
  for (RigidBody* body : bodies_) {
    BodyProxy* proxy = body->proxy_.get();
    if (!proxy) continue;
    // The last guard against tunnelling: a body's centre never crosses anything that is solid to it.
    if (const Collider* own = proxy->outline.collider) {
      const auto crossed = CastRay(proxy->centerBeforeStep, proxy->Center(), [&](const ColliderProxy& other) {
        return other.IsObstacle() && Collide(own->Object().GetLayer(), other.collider.Object().GetLayer());
      });
      // The rebound must precede AfterStep, which would otherwise work with a centre beyond the
      // surface.
      if (crossed) proxy->Rebound(proxy->centerBeforeStep, crossed->normal);
    }
    proxy->AfterStep();
  }
  CollectBodyContacts();
}

void PhysicsScene::CollectBodyContacts() {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    const ColliderProxy* a = SolidOf(manifold.getBody0());
    const ColliderProxy* b = SolidOf(manifold.getBody1());
    // Bullet keeps a manifold while the boxes overlap, so one without contact points is no touch.
    if (manifold.getNumContacts() == 0 || !a || !b) continue;
    const btManifoldPoint& point = manifold.getContactPoint(0);
    // Bullet's normal points from B towards A, which is the direction that Touch expects.
    contacts.Touch(*a, *b, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB));
  }
}

void PhysicsScene::Step() {
  for (ColliderProxy* proxy : colliders_) {
    if (proxy->HasChanged()) Follow(*proxy);
  }
  if (PrepareBodies()) {
    StepBodies();
    // The simulation has moved objects, and the touches and trigger search below need their
    // colliders in the new place.
    FollowMoves();
  }
  for (CharacterMover* mover : movers_) MoverSweep(*this, *mover).ReportTouches();
  contacts.SearchTriggers(broadphase_, colliders_);
  // Reporting comes last because hooks may switch colliders on or off, which changes the lists
  // that the loops above walk through.
  contacts.Report();
}

}  // namespace fm

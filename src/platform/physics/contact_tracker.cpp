/*
 * Finds trigger overlaps, collects solid touches and turns the difference from the last step into
 * calls of the contact hooks. During a step, SearchTriggers and Touch fill the found lists; Report
 * then compares them with the known lists, which become the new state, and tells both sides. The
 * known lists stay sorted by collider ids, which the binary searches depend on. Forget removes a
 * collider's contacts from them, so that no ending is reported for it.
 */
#include "platform/physics/contact_tracker.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/scene/guard.h"

namespace fm {
namespace {

/// A flying trigger is tested at points this far apart along its step, so that it cannot skip over a small target.
constexpr float kSampleSpacing = 0.08f;
constexpr int kMostSamples = 12;

// Both shapes must be convex, which holds because mesh colliders count as scenery and are passed
// over before this test. Bullet measures between the cores without their margins, so the margins
// are added back: a sphere is a point here, with its radius as margin.
bool Intersect(const ColliderProxy& a, const btTransform& poseOfA, const ColliderProxy& b) {
  const auto* shapeA = static_cast<const btConvexShape*>(a.object.getCollisionShape());
  const auto* shapeB = static_cast<const btConvexShape*>(b.object.getCollisionShape());
  btGjkEpaSolver2::sResults result{};
  const bool coresApart =
      btGjkEpaSolver2::Distance(shapeA, poseOfA, shapeB, b.object.getWorldTransform(), {1, 0, 0}, result);
  return !coresApart || result.distance <= shapeA->getMargin() + shapeB->getMargin();
}

template <class Visitor>
void ForEachNear(btBroadphaseInterface& broadphase, const btVector3& least, const btVector3& greatest, Visitor visit) {
  struct Callback : btBroadphaseAabbCallback {
    explicit Callback(Visitor& visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* found) override {
      // Bodies have no collider proxy and are skipped; their colliders are in the broadphase on
      // their own account.
      const ColliderProxy* proxy = ColliderProxy::Of(static_cast<btCollisionObject*>(found->m_clientObject));
      if (proxy) visit(*proxy);
      return true;
    }
    Visitor& visit;
  } callback(visit);
  broadphase.aabbTest(least, greatest, callback);
}

/// How far back a collider of a free body is searched. Anything else that jumps was put there, not thrown.
btVector3 Trail(const ColliderProxy& proxy) {
  const btVector3 back = proxy.settledAt - proxy.object.getWorldTransform().getOrigin();
  // Most calls end at the length test, which spares them the walk up the hierarchy for a body.
  const RigidBody* body = back.length() > kSampleSpacing ? proxy.collider.Body() : nullptr;
  // The limit is 0.08 * 12 = 0.96 metres in one search; a longer jump is tested only where it
  // ends.
  const bool flies = body && body->IsFree() && back.length() < kSampleSpacing * kMostSamples;
  return flies ? back : btVector3(0, 0, 0);
}

}  // namespace

ContactTracker::Contact::Contact(const ColliderProxy& a, const ColliderProxy& b)
    : firstId(std::min(a.id, b.id)),
      secondId(std::max(a.id, b.id)),
      first(a.id < b.id ? &a.collider : &b.collider),
      second(a.id < b.id ? &b.collider : &a.collider) {}

void ContactTracker::SearchTriggers(btBroadphaseInterface& broadphase, const std::vector<ColliderProxy*>& colliders) {
  for (const Contact& contact : overlaps_) {
    // A pair of which neither side has moved or changed is carried over untested. Any other pair
    // has to be found again below, or it counts as ended. Both proxies exist, since Forget drops
    // the contacts of a collider that is switched off.
    const bool stands = !ColliderProxy::Of(*contact.first)->unsettled && !ColliderProxy::Of(*contact.second)->unsettled;
    if (stands) foundOverlaps_.push_back(contact);
  }
  for (ColliderProxy* proxy : colliders) {
    // The flag is cleared for scenery too, before it is skipped. When both sides of a pair have
    // moved, the pair is found twice, and Compare removes the double.
    if (!std::exchange(proxy->unsettled, false) || proxy->isScenery) continue;
    const btTransform& pose = proxy->object.getWorldTransform();
    const btVector3 trail = Trail(*proxy);
    // A trail of 0.2 gives 1 + 2 = 3 samples, at none, one third and two thirds of the way back,
    // about 0.067 apart. The far end was the pose of the previous search.
    const int samples = 1 + static_cast<int>(trail.length() / kSampleSpacing);
    proxy->settledAt = pose.getOrigin();

    btVector3 least, greatest;
    proxy->object.getCollisionShape()->getAabb(pose, least, greatest);
    // The box is stretched back over the trail, so that the broadphase also offers what was passed
    // on the way.
    least.setMin(least + trail);
    greatest.setMax(greatest + trail);
    ForEachNear(broadphase, least, greatest, [&](const ColliderProxy& other) {
      if (other.isScenery || !(proxy->collider.isTrigger || other.collider.isTrigger)) return;
      if (&other.collider.Object() == &proxy->collider.Object()) return;
      for (int sample = 0; sample < samples; ++sample) {
        const btTransform earlier(pose.getBasis(), pose.getOrigin() + trail * (btScalar(sample) / btScalar(samples)));
        if (!Intersect(*proxy, earlier, other)) continue;
        foundOverlaps_.emplace_back(*proxy, other);
        break;
      }
    });
  }
}

void ContactTracker::Touch(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, Vec3 normal, bool isGround) {
  Contact& contact = foundTouches_.emplace_back(a, b);
  contact.point = point;
  // The caller's normal points towards a, but a contact keeps it towards the collider with the
  // lower id, so it is turned round when that is b.
  contact.normal = a.id < b.id ? normal : -normal;
  contact.isGround = isGround;
}

void ContactTracker::Compare(std::vector<Contact>& known, std::vector<Contact>& found, Change begun, Change ended) {
  std::sort(found.begin(), found.end());
  // Contacts are equal when their ids and ground flag match, so several hits on one collider leave
  // a single contact with the point of one of them.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  for (const Contact& contact : known) {
    if (!std::binary_search(found.begin(), found.end(), contact)) news_.emplace_back(contact).change = ended;
  }
  for (const Contact& contact : found) {
    const bool isNew = !std::binary_search(known.begin(), known.end(), contact);
    // Trigger contacts make news in every step, as Entered or Stayed; solid ones only when they
    // begin or end.
    if (isNew || begun == Change::Entered) news_.emplace_back(contact).change = isNew ? begun : Change::Stayed;
  }
  // The sorted list becomes the known one for the next step, and the old list is emptied for
  // reuse.
  known.swap(found);
  found.clear();
}

void ContactTracker::Tell(const Contact& contact, Collider& listener, Collider& other, Vec3 normal) {
  const std::vector<Component*>& components = listener.Object().Components();
  // Hooks may add or remove components, so the loop goes by index and reads the size anew each
  // time. It stops once the listener is destroyed.
  for (size_t i = 0; i < components.size() && !listener.IsDestroyed();) {
    Component& component = *components[i];
    Guarded(&component, [&] {
      if (contact.change == Change::Entered) component.OnTriggerEntered(other);
      if (contact.change == Change::Stayed) component.OnTriggerStayed(other);
      if (contact.change == Change::Left) component.OnTriggerLeft(other);
      if (contact.change == Change::Hit) component.OnCollision({other, contact.point, normal});
      if (contact.change == Change::Parted) component.OnCollisionEnded(other);
    });
    // A hook may have removed a component before this one.
    if (i < components.size() && components[i] == &component) ++i;
  }
}

void ContactTracker::Report() {
  news_.clear();
  Compare(overlaps_, foundOverlaps_, Change::Entered, Change::Left);
  Compare(touches_, foundTouches_, Change::Hit, Change::Parted);
  const auto isStill = [](const Ref<Collider>& collider, uint64_t id) {
    // An earlier hook may have switched a collider off and on again. It then has a new id, and
    // news about its former run is dropped.
    return collider && ColliderProxy::Of(*collider) && ColliderProxy::Of(*collider)->id == id;
  };
  // Hooks that switch colliders off reach Forget, which edits the known lists but not this one, so
  // the loop stays valid.
  for (const Contact& contact : news_) {
    if (!isStill(contact.first, contact.firstId) || !isStill(contact.second, contact.secondId)) continue;
    // Once a contact is being told, both sides hear of it, even when the first switches a collider off.
    Collider& first = *contact.first;
    Collider& second = *contact.second;
    Tell(contact, first, second, contact.normal);
    if (second.Object().IsActive() && !first.IsDestroyed()) Tell(contact, second, first, -contact.normal);
  }
}

void ContactTracker::Forget(const ColliderProxy& collider) {
  const auto involves = [id = collider.id](const Contact& contact) {
    return contact.firstId == id || contact.secondId == id;
  };
  std::erase_if(overlaps_, involves);
  std::erase_if(touches_, involves);
}

bool ContactTracker::AreOverlapping(const ColliderProxy& a, const ColliderProxy& b) const {
  // The contact built here has its ground flag unset, as do all trigger contacts, so the keys can
  // match.
  return std::binary_search(overlaps_.begin(), overlaps_.end(), Contact(a, b));
}

std::vector<Collider*> ContactTracker::Overlapping(const ColliderProxy& collider) const {
  std::vector<Collider*> others;
  for (const Contact& contact : overlaps_) {
    if (contact.firstId == collider.id) others.push_back(contact.second);
    if (contact.secondId == collider.id) others.push_back(contact.first);
  }
  return others;
}

}  // namespace fm

#pragma once

#include <vector>

#include "platform/physics/collider_proxy.h"

namespace fm {

/// Knows what touches what, and tells both sides when that changes: always in the order in which the colliders were
/// enabled, whatever order they were found in.
class ContactTracker {
 public:
  /// Looks for trigger overlaps around the colliders that have moved or changed.
  void SearchTriggers(btBroadphaseInterface& broadphase, const std::vector<ColliderProxy*>& colliders);
  /// A solid contact of this step, with the normal pointing towards `a`. Standing on a collider and leaning against
  /// it are two contacts, so that a landing is heard beside a wall of the same mesh.
  void Touch(const ColliderProxy& a, const ColliderProxy& b, Vec3 point, Vec3 normal, bool isGround = false);
  /// Calls the contact hooks for this step.
  void Report();
  /// Drops a collider's contacts without a word.
  void Forget(const ColliderProxy& collider);

  bool AreOverlapping(const ColliderProxy& a, const ColliderProxy& b) const;
  std::vector<Collider*> Overlapping(const ColliderProxy& collider) const;

 private:
  enum class Change { Entered, Stayed, Left, Hit, Parted };

  struct Contact {
    Contact(const ColliderProxy& a, const ColliderProxy& b);
    auto Key() const { return std::tuple(firstId, secondId, isGround); }
    bool operator<(const Contact& other) const { return Key() < other.Key(); }
    bool operator==(const Contact& other) const { return Key() == other.Key(); }

    uint64_t firstId, secondId;  // the lower first
    Ref<Collider> first, second;
    bool isGround = false;
    Vec3 point{0};
    Vec3 normal{0};  // towards the first
    Change change = Change::Stayed;
  };

  void Compare(std::vector<Contact>& known, std::vector<Contact>& found, Change begun, Change ended);
  static void Tell(const Contact& contact, Collider& listener, Collider& other, Vec3 normal);

  std::vector<Contact> overlaps_, foundOverlaps_;  // sorted
  std::vector<Contact> touches_, foundTouches_;
  std::vector<Contact> news_;
};

}  // namespace fm

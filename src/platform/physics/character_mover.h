#pragma once

#include "platform/physics/collider.h"

namespace fm {

/// A walking figure's collider. It climbs steps and ramps, keeps to the ground on the way down, slides along walls and
/// is pushed aside by what moves into it. It has no gravity of its own, and setting its object's position teleports it.
/// Its object hears `OnCollision` when it lands or touches something solid, and `OnCollisionEnded` when it leaves it.
class CharacterMover : public CapsuleCollider {
 public:
  static void Describe(Type<CharacterMover>& type);
  CharacterMover();

  /// Does nothing while it is switched off.
  void Move(Vec3 displacement);
  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return static_cast<bool>(ground_); }
  /// What the last move achieved, in metres a second of that frame.
  Vec3 Velocity() const { return velocity_; }

  float stepHeight = 0.35f;
  float steepestSlope = 50;  // degrees

 private:
  friend class MoverSweep;

  Ref<Collider> ground_;
  Ref<Collider> wedgedBy_;
  Vec3 velocity_{0};
};

}  // namespace fm

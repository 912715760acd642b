#pragma once

#include "platform/physics/character_mover.h"
#include "platform/physics/physics_scene.h"

namespace fm {

/// One move of a character. Its shape is a cylinder that floats a step's height above its feet: what is lower passes
/// beneath it, and a sweep downwards then finds what it stands on.
class MoverSweep {
 public:
  MoverSweep(PhysicsScene& scene, CharacterMover& mover);

  void Move(Vec3 displacement);
  /// Tells the contact tracker what the mover stands on and leans against.
  void ReportTouches();

 private:
  bool Blocks(const ColliderProxy& other) const;
  btCylinderShape Cylinder(float extraRadius) const;
  Vec3 Slide(Vec3 from, Vec3 offset, bool onlyFixed);
  /// Moves up or down and finds the ground; false when that is too steep to have been climbed.
  bool Settle(Vec3& position, float rise);
  Vec3 PushOut(Vec3 position);

  PhysicsScene& scene_;
  CharacterMover& mover_;
  float radius_;
  float halfHeight_;  // of the cylinder
  Vec3 start_;        // the cylinder's centre
  bool wasGrounded_;
};

}  // namespace fm

#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace fm {

struct BodyProxy;

/// Force and Acceleration act for the next fixed step; Impulse and VelocityChange at once. Force and Impulse are
/// divided by the mass.
NAMED_ENUM(ForceMode, Force, Impulse, VelocityChange, Acceleration);

/// Lets physics move its object, as the box around the solid colliders on it and below it (or as a ball, for a single
/// sphere). With only triggers it flies through everything. Setting the object's pose moves the body.
class RigidBody : public Component {
 public:
  static void Describe(Type<RigidBody>& type);
  RigidBody();
  ~RigidBody() override;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// True while physics moves it.
  bool IsFree() const { return IsRunning() && !isKinematic; }

  void OnEnabled() override;
  void OnDisabled() override;

  float mass = 1;  // kilograms
  float drag = 0;  // the part of its speed that it loses in a second, 0..1
  float bounce = 0.2f;
  bool useGravity = true;
  /// Held where its object is put.
  bool isKinematic = false;
  bool freezeRotation = false;
  Vec3 velocity{0};         // metres a second
  Vec3 angularVelocity{0};  // radians a second

 private:
  friend struct BodyProxy;
  friend class PhysicsScene;

  Vec3 pendingVelocity_{0};
  std::unique_ptr<BodyProxy> proxy_;
};

/// Pushes the body on its object at every fixed step.
class SteadyForce : public Component {
 public:
  static void Describe(Type<SteadyForce>& type);
  void OnFixedStep() override;

  Vec3 force{0};  // newtons, in the world
  Vec3 spin{0};   // radians a second, gained each second
};

}  // namespace fm

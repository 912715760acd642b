#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fm {

class RigidBody;
struct ColliderProxy;

struct Bounds {
  Vec3 least{0};
  Vec3 greatest{0};

  Vec3 Center() const { return (least + greatest) * 0.5f; }
  Vec3 Size() const { return greatest - least; }
  bool Contains(Vec3 point) const { return glm::clamp(point, least, greatest) == point; }
};

/// The beginning of a solid contact, as one side sees it.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  // away from the other
};

/// A shape that rays hit, that stops bodies and movers unless it is a trigger, and that meets triggers. It follows its
/// object, scale included, and its fields may be changed at any time.
///
/// A trigger meets everything but bare scenery: mesh colliders, and solid ones on an untagged object that has nothing
/// but colliders. A contact that ends because a collider is switched off is not reported as left.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Collider();
  ~Collider() override;

  // The contact hooks pass colliders, and mostly ask this of them.
  bool HasTag(std::string_view tag) const { return Object().HasTag(tag); }
  /// The body on this object or the nearest above it, if any.
  RigidBody* Body() const;
  /// The world box around it, also while it is switched off.
  Bounds WorldBounds() const;
  /// Whether it and the other are in trigger contact, as of the last fixed step.
  bool Overlaps(const Collider& other) const;
  /// Everything that it is in trigger contact with.
  std::vector<Collider*> Overlapping() const;

  /// Half the size of the box around it, in its object's units.
  virtual Vec3 HalfSize() const = 0;

  void OnEnabled() override;
  void OnDisabled() override;

  Vec3 center{0};
  bool isTrigger = false;
  /// It can move or vanish, so paths do not go around it.
  bool moves = false;

 private:
  friend struct ColliderProxy;
  friend class PhysicsScene;

  std::unique_ptr<ColliderProxy> proxy_;  // while it runs
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Vec3 HalfSize() const override { return size * 0.5f; }

  Vec3 size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  Vec3 HalfSize() const override { return Vec3(radius); }

  float radius = 0.5f;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  Vec3 HalfSize() const override { return {radius, std::max(height / 2, radius), radius}; }

  float radius = 0.5f;
  float height = 2;  // caps included
};

/// The triangles of one mesh of a model. Solid, and never part of a body.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);
  Vec3 HalfSize() const override;
  /// Three corners a triangle, in its object's space.
  const std::vector<Vec3>& Triangles() const;

  ModelName model;
  int mesh = 0;
};

/// Switches every collider on an object and below it.
void SetCollidersEnabled(SceneObject& object, bool enabled);

}  // namespace fm

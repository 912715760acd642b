#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/math.h"

namespace fm {

class SceneObject;

/// A scene object's place: its pose relative to its parent, and the world pose that follows from it.
class Transform {
 public:
  SceneObject* Parent() const { return parent_; }
  /// In order. Copy the list before a loop that reparents or creates.
  const std::vector<SceneObject*>& Children() const { return children_; }

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The length of each world axis.
  Vec3 Scale() const;
  Pose GetPose() const { return {Position(), Rotation()}; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(const Pose& pose);

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  /// Moves along its own axes, in metres.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

  Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 PointToLocal(Vec3 world) const;

  const Mat4& WorldMatrix() const {
    if (stale_) Refresh();
    return world_;
  }
  /// Changes whenever the world pose may have, so that a system can skip what stands still.
  uint32_t PoseVersion() const {
    if (stale_) Refresh();
    return version_;
  }

 protected:
  void MarkStale();

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;

 private:
  void Refresh() const;

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable bool stale_ = true;  // when set, it is set in every descendant too
  mutable uint32_t version_ = 0;
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Mat4 world_{1};
};

}  // namespace fm

/*
 * Works out world poses only when they are read. Setters store local values and mark the subtree
 * stale; a reader that finds the flag set calls Refresh, which brings the ancestors up to date
 * first. World setters convert into the parent's space and end in the local ones.
 */
#include "platform/scene/transform.h"

#include "platform/scene/scene_object.h"

namespace fm {

void Transform::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkStale();
}

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
  localPosition_ = position;
  localRotation_ = rotation;
  localScale_ = scale;
  MarkStale();
}

Quat Transform::Rotation() const {
  if (stale_) Refresh();
  return worldRotation_;
}

Vec3 Transform::Scale() const {
  const Mat4& world = WorldMatrix();
  return {Length(world[0]), Length(world[1]), Length(world[2])};
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  // Half a turn about y around (1, 0, 0) takes (3, 0, 0) to 1 + -2 = -1 on x.
  SetPose({point + turn * (Position() - point), turn * Rotation()});
}

Vec3 Transform::PointToLocal(Vec3 world) const {
  // Undone step by step, so that an axis scaled to nothing gives 0 and not an infinity.
  const Vec3 scaled = Inverse(localRotation_) * ((parent_ ? parent_->PointToLocal(world) : world) - localPosition_);
  Vec3 local(0);
  for (int axis = 0; axis < 3; ++axis) {
    if (localScale_[axis] != 0) local[axis] = scaled[axis] / localScale_[axis];
  }
  return local;
}

void Transform::MarkStale() {
  // Below a stale node everything is stale already, so repeated changes cost no further walk.
  if (stale_) return;
  stale_ = true;
  for (Transform* child : children_) child->MarkStale();
}

void Transform::Refresh() const {
  world_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
  worldRotation_ = localRotation_;
  if (const Transform* parent = parent_) {
    // WorldMatrix() refreshes the parent, so its worldRotation_ can be read directly afterwards.
    world_ = parent->WorldMatrix() * world_;
    worldRotation_ = parent->worldRotation_ * localRotation_;
  }
  stale_ = false;
  // Counts refreshes and not changes: several setters between two reads raise it by one.
  ++version_;
}

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Carries the teacher's camera rig, and keeps its cameras out of the walls. Poses count from the way that she faces;
/// where one has no room, the boom swings round her to the nearest angle that has, and draws in as far as it must.
/// It moves only its own object, so whatever poses or shakes the cameras need not know of it.
class CameraBoom : public Component {
 public:
  static void Describe(Type<CameraBoom>& type);

  void OnAfterFrame() override;

  /// Her model.
  Ref<SceneObject> body;
  /// Its child, whose children are the cameras.
  Ref<SceneObject> rig;
  LayerMask obstacles;
  float clearance = 0.18f;  // metres kept between a camera and an obstacle

 private:
  /// From her to the camera, in the boom's space.
  struct Arm {
    Vec3 root{0};
    Vec3 reach{0};
  };

  const SceneObject* CameraInUse() const;
  /// The part of the arm, 0..1, that is free when the boom has that yaw in the world.
  float FreePart(const Arm& arm, float yaw) const;
  float BestSwing(const Arm& arm, float facing) const;

  Vec3 lastReach_{0};
  Vec3 lastPlace_{0};
  float swing_ = 0;  // degrees from the pose's own angle
  float yaw_ = 0;
  float yawSpeed_ = 0;
  float extension_ = 1;
  float untilSearch_ = 0;  // seconds
};

}  // namespace fm

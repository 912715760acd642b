/*
 * Small components that turn or push their own object. SwingingProp, CameraFinder and MouseLook2
 * work on every frame, the last from the pointer's motion, while test and ShootTest act once as
 * they start. They share no state, and each can be used without the others.
 */
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {

/// Rocks about its Z, between 29 degrees one way and 23 the other.
class SwingingProp : public Component {
 public:
  void OnFrame() override {
    Object().Rotate({0, 0, direction_ * kSpeed * Clock().Delta()});
    const float lean = Object().Rotation().z;
    // Rotation is a quaternion, so z is the sine of half the angle: 0.25 is about 29 degrees and
    // -0.2 about 23 the other way. The direction is set, not flipped, so a frame that is still
    // past the limit does not send it back out.
    if (lean > 0.25f) direction_ = -1;
    if (lean < -0.2f) direction_ = 1;
  }

 private:
  static constexpr float kSpeed = 61;  // degrees a second

  float direction_ = 1;
};
REGISTER_COMPONENT(SwingingProp);

/// Faces the same way as the main camera.
class CameraFinder : public Component {
 public:
  // Looked up once, so a camera that becomes the main one later is not followed.
  void OnStarted() override { Target = Camera::Main(); }

  void OnFrame() override {
    if (Target) Object().SetRotation(Target->Object().Rotation());
  }

  Ref<Camera> Target;
};
REGISTER_COMPONENT(CameraFinder);

/// Turns its object by dragging.
class MouseLook2 : public Component {
 public:
  NESTED_NAMED_ENUM(Axes, MouseXAndY, MouseX, MouseY);

  static void Describe(Type<MouseLook2>& type) {
    type.Field("axes", &MouseLook2::axes);
    type.Field("sensitivityX", &MouseLook2::sensitivityX);
    type.Field("sensitivityY", &MouseLook2::sensitivityY);
    // These limits keep 0, where rotationY_ starts, inside the range, and the minimum no greater
    // than the maximum, as std::clamp requires.
    type.Field("minimumY", &MouseLook2::minimumY).AtMost(0);
    type.Field("maximumY", &MouseLook2::maximumY).AtLeast(0);
  }

  void OnStarted() override {
    // Stops physics from turning the body while dragging sets its rotation.
    if (auto* body = Object().Get<RigidBody>()) body->freezeRotation = true;
  }

  void OnFrame() override {
    if (!Input().IsPointerHeld() || Input().IsPointerOverInterface()) return;
    const Vec2 turn = Input().PointerMotion() * Vec2(sensitivityX, sensitivityY);
    if (axes == Axes::MouseX) return Object().Rotate({0, turn.x, 0});
    // The pitch is summed in its own field so that it can be limited: at 58, a turn of 5 gives 63
    // and is held at 60. It is negated on use, and Z is set to 0, which removes any roll.
    rotationY_ = std::clamp(rotationY_ + turn.y, minimumY, maximumY);
    Object().SetLocalEuler({-rotationY_, Object().LocalEuler().y + (axes == Axes::MouseY ? 0 : turn.x), 0});
  }

  Axes axes = Axes::MouseXAndY;
  float sensitivityX = 5, sensitivityY = 5;
  float minimumY = -60, maximumY = 60;  // degrees

 private:
  float rotationY_ = 0;
};
REGISTER_COMPONENT(MouseLook2);

/// Gives its body one push forwards.
class test : public Component {
 public:
  void OnCheck() const override { Require(Object().Get<RigidBody>(), "test needs a RigidBody"); }
  void OnStarted() override { Object().Get<RigidBody>()->AddForce(Object().Forward() * 500.0f); }
};
REGISTER_COMPONENT(test);

/// Takes aim at `Target`.
class ShootTest : public Component {
 public:
  static void Describe(Type<ShootTest>& type) { type.Field("Target", &ShootTest::Target).Required(); }
  void OnStarted() override { Object().LookAt(Target->Position()); }

  Ref<SceneObject> Target;
};
REGISTER_COMPONENT(ShootTest);

}  // namespace fm

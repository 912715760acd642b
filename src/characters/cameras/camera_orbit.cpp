/*
 * Keeps a yaw, a pitch and two distances, and rebuilds the camera's pose from them after each
 * frame. Turn changes the angles by dragging, or brings the yaw round behind the target while
 * direction keys are held. Zoom moves the desired distance with the wheel, and the current
 * distance trails after it. The pose is then set back from a point above the target, along the
 * view.
 */
#include "platform/input/input.h"
#include "platform/platform.h"

namespace fm {

/// A camera that the pointer drags around its target and the wheel zooms. It swings behind a target that is steered.
class CameraOrbit : public Component {
 public:
  static void Describe(Type<CameraOrbit>& type) {
    type.Field("target", &CameraOrbit::target);
    type.Field("targetHeight", &CameraOrbit::targetHeight);
    type.Field("distance", &CameraOrbit::distance).AtLeast(0);
    type.Field("minDistance", &CameraOrbit::minDistance).AtLeast(0);
    type.Field("maxDistance", &CameraOrbit::maxDistance).AtLeast(0);
    type.Field("xSpeed", &CameraOrbit::xSpeed);
    type.Field("ySpeed", &CameraOrbit::ySpeed);
    type.Field("yMinLimit", &CameraOrbit::yMinLimit);
    type.Field("yMaxLimit", &CameraOrbit::yMaxLimit);
    type.Field("zoomRate", &CameraOrbit::zoomRate);
    type.Field("rotationDampening", &CameraOrbit::rotationDampening).AtLeast(0);
    type.Field("zoomDampening", &CameraOrbit::zoomDampening).AtLeast(0);
  }

  void OnCheck() const override {
    // std::clamp, which Turn and Zoom use with these limits, is undefined when the lower one
    // exceeds the upper.
    Require(minDistance <= maxDistance && yMinLimit <= yMaxLimit, "a lower limit lies above its upper one");
  }

  void OnStarted() override {
    yaw_ = Object().Euler().y;
    // Signed, since the limits are: a pitch read as 350 has to count as -10, or the clamp would
    // throw it to the upper limit.
    pitch_ = SignedAngle(Object().Euler().x);
    currentDistance_ = desiredDistance_ = distance;
  }

  void OnAfterFrame() override {
    // A press that is held over the interface belongs to the interface, so the camera stands still
    // meanwhile.
    if (!target || (Input().IsPointerHeld() && Input().IsPointerOverInterface())) return;
    Turn();
    Zoom();
    const Quat rotation = FromEuler({pitch_, yaw_, 0});
    Object().SetPose({target->Position() + kUp * targetHeight - rotation * kForward * currentDistance_, rotation});
  }

  Ref<SceneObject> target;
  float targetHeight = 1.7f;
  float distance = 10, minDistance = 0.6f, maxDistance = 20;
  float xSpeed = 200, ySpeed = 200;
  float yMinLimit = -80, yMaxLimit = 80;  // degrees of pitch
  float zoomRate = 40;
  float rotationDampening = 3, zoomDampening = 5;

 private:
  static constexpr float kDegreesPerMotion = 0.02f;
  static constexpr float kScrollPerNotch = 0.1f;

  void Turn() {
    if (Input().IsPointerHeld()) {
      // At the default speed, one unit of motion turns the view by 200 * 0.02 = 4 degrees.
      yaw_ += Input().PointerMotion().x * xSpeed * kDegreesPerMotion;
      pitch_ -= Input().PointerMotion().y * ySpeed * kDegreesPerMotion;
    } else if (Input().KeyDirection() != Vec2(0)) {
      yaw_ = LerpAngle(Object().Euler().y, target->Euler().y, rotationDampening * Clock().Delta());
    }
    pitch_ = std::clamp(std::fmod(pitch_, 360.0f), yMinLimit, yMaxLimit);
  }

  void Zoom() {
    // In proportion to the distance, so zooming is finer close up: a wheel value of 1 in a frame
    // of 0.02 s moves 0.8 m at 10 m, but 0.08 m at 1 m.
    const float change = Input().Wheel() * kScrollPerNotch * Clock().Delta() * zoomRate * desiredDistance_;
    desiredDistance_ = std::clamp(desiredDistance_ - change, minDistance, maxDistance);
    currentDistance_ = Lerp(currentDistance_, desiredDistance_, Clock().Delta() * zoomDampening);
    // The starting distance is taken over unclamped, so it may lie outside the limits.
    currentDistance_ = std::clamp(currentDistance_, minDistance, maxDistance);
  }

  float yaw_ = 0, pitch_ = 0;
  float currentDistance_ = 0, desiredDistance_ = 0;
};

REGISTER_COMPONENT(CameraOrbit);

}  // namespace fm

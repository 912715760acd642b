/*
 * Places the boom once a frame, after the frame's other work, from the pose of the active camera
 * in the rig. An arm runs from a point above her to that camera; sphere casts along it tell how
 * much is free at a given yaw. A search picks the swing with the best score, the yaw eases towards
 * it, and the arm shortens to what is free. New poses, jumps and views that come too near skip the
 * easing.
 */
#include "characters/cameras/camera_boom.h"

#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kSearchInterval = 0.25f;  // seconds
constexpr int kSwingStep = 20;            // degrees
// What a swing costs or gains, as a part of the arm's length.
constexpr float kCostOfHalfTurn = 0.7f;
constexpr float kGainOfStaying = 0.1f;
constexpr float kSwingTime = 0.45f;  // seconds
/// Rather than pass any nearer to her than this, the view cuts.
constexpr float kNearest = 1;
constexpr float kTeleport = 1;       // metres in one frame
constexpr float kExtendRate = 0.6f;  // arm lengths a second

}  // namespace

REGISTER_COMPONENT(CameraBoom);

void CameraBoom::Describe(Type<CameraBoom>& type) {
  type.Field("body", &CameraBoom::body).Required();
  type.Field("rig", &CameraBoom::rig).Required();
  type.Field("obstacles", &CameraBoom::obstacles);
  type.Field("clearance", &CameraBoom::clearance);
}

const SceneObject* CameraBoom::CameraInUse() const {
  // Counts down, so that the last active child wins when several are on.
  for (int i = rig->ChildCount() - 1; i >= 0; --i) {
    if (rig->Child(i).IsActive()) return &rig->Child(i);
  }
  return nullptr;
}

float CameraBoom::FreePart(const Arm& arm, float yaw) const {
  const float length = Length(arm.reach);
  const Ray ray{body->Position() + arm.root, Normalized(AngleAxis(yaw, kUp) * arm.reach)};
  const std::optional<RayHit> hit = Physics().SphereCast(ray, clearance, length, obstacles);
  return hit ? hit->distance / length : 1;
}

float CameraBoom::BestSwing(const Arm& arm, float facing) const {
  float best = 0;
  float bestScore = -1;
  // Tries -160 to 180 in steps of 20; -180 is left out as the same direction as 180.
  for (int degrees = kSwingStep - 180; degrees <= 180; degrees += kSwingStep) {
    const auto swing = static_cast<float>(degrees);
    // A swing of 40 degrees with a free arm scores 1 - 0.7 * 40 / 180 = 0.84, and so beats staying
    // straight with 0.6 free, even with the 0.1 for staying.
    const float score = FreePart(arm, facing + swing) - kCostOfHalfTurn * std::abs(swing) / 180 +
                        (swing == swing_ ? kGainOfStaying : 0);
    if (score <= bestScore) continue;
    best = swing;
    bestScore = score;
  }
  return best;
}

void CameraBoom::OnAfterFrame() {
  const SceneObject* camera = CameraInUse();
  if (!camera) return;
  const Vec3 wanted = rig->LocalPosition() + rig->LocalRotation() * camera->LocalPosition();
  // The arm begins where the camera looks at her, but above any seat's back.
  const float drop = Length(Flat(wanted)) * std::tan(Radians(SignedAngle(camera->LocalEuler().x)));
  // A camera 2 m out and 2 m high, pitched 15 degrees, has a drop of 0.54 and a root at 1.46.
  const Vec3 root = kUp * std::clamp(wanted.y - drop, 1.2f, 1.6f);
  const Arm arm{root, wanted - root};
  const float facing = body->Euler().y;

  const bool isNewPose = std::exchange(lastReach_, arm.reach) != arm.reach;
  bool cuts = Distance(std::exchange(lastPlace_, body->Position()), body->Position()) > kTeleport;
  untilSearch_ -= Clock().Delta();
  // Cleared before the search, so that the bonus for staying goes to the pose's own angle and not
  // to the old swing.
  if (isNewPose || cuts) swing_ = 0;
  if (isNewPose || cuts || untilSearch_ <= 0) {
    swing_ = BestSwing(arm, facing);
    untilSearch_ = kSearchInterval;
  }

  if (Clock().Delta() > 0) {
    // Adding the difference to yaw_ keeps the turn on the short way round: from 350 to 10 it aims
    // at 370.
    yaw_ = SmoothDamp(yaw_, yaw_ + DeltaAngle(yaw_, facing + swing_), yawSpeed_, kSwingTime, Clock().Delta());
  }
  float freePart = FreePart(arm, yaw_);
  // An arm that is wholly free never cuts here, even if the pose itself is closer than kNearest.
  cuts = cuts || (freePart < 1 && freePart * Length(arm.reach) < kNearest);
  if (cuts) {
    swing_ = BestSwing(arm, facing);
    yaw_ = facing + swing_;
    yawSpeed_ = 0;
    freePart = FreePart(arm, yaw_);
  }
  // Draws in at once but lets out slowly: from 0.4 back to 1 takes a second.
  extension_ = cuts ? freePart : std::min(freePart, extension_ + kExtendRate * Clock().Delta());

  const Quat turn = AngleAxis(yaw_, kUp);
  // The whole boom moves back along the arm, which leaves the camera at root + reach * extension_.
  Object().SetPose({body->Position() - turn * arm.reach * (1 - extension_), turn});
}

}  // namespace fm

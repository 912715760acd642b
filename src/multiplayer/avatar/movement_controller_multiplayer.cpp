/*
 * Turns stick axes into a walk relative to the camera, and picks the matching animation.
 * `Movement` chooses the direction and state, then `CommonMovementMethod` turns and moves the
 * body. `mainCamera` and `cameraAnimator` must be set before the first call.
 */
#include "multiplayer/avatar/movement_controller_multiplayer.h"

#include "multiplayer/avatar/anim_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_mover.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kSprintFactor = 3;
constexpr float kFallSpeed = 9.8f;  // metres a second

}  // namespace

REGISTER_COMPONENT(MovementControllerMultiplayer);

void MovementControllerMultiplayer::Describe(Type<MovementControllerMultiplayer>& type) {
  type.Field("mAnimController", &MovementControllerMultiplayer::mAnimController).Required();
  type.Field("movementSpeed", &MovementControllerMultiplayer::movementSpeed).AtLeast(0);
  type.Field("ROTATE_SPEED", &MovementControllerMultiplayer::ROTATE_SPEED).AtLeast(0);
  type.Field("isActive", &MovementControllerMultiplayer::isActive);
  type.Field("isSprint", &MovementControllerMultiplayer::isSprint);
}

void MovementControllerMultiplayer::OnCreated() { mover_ = Object().Get<CharacterMover>(); }

void MovementControllerMultiplayer::Movement(float horizontalAxis, float verticalAxis) {
  using enum AnimController::AnimState;
  // An inactive avatar still goes through the move, so that it keeps falling to the ground.
  if (!isActive) return CommonMovementMethod(Vec3(0));
  // A sprint runs straight ahead of the camera, whatever the stick says.
  const Vec3 movement = isSprint ? kForward : Vec3(horizontalAxis, 0, verticalAxis);
  if (movement == Vec3(0)) {
    mAnimController->setAnim(IDLE);
    cameraAnimator->SetEnabled(false);
  } else if (movement.z > 0 || movement.x > 0) {
    mAnimController->setAnim(isSprint ? RUN : WALK);
    cameraAnimator->SetEnabled(true);
  }
  CommonMovementMethod(movement);
}

void MovementControllerMultiplayer::CommonMovementMethod(Vec3 movement) {
  // Only the direction of the stick counts, not how far it is pushed: (0.3, 0, 0.4) becomes (0.6,
  // 0, 0.8). Flattening comes first, so looking up or down does not slow him.
  const Vec3 direction = Normalized(Flat(mainCamera->Rotation() * movement));
  FaceDirection(direction);
  const float speed = movementSpeed * (isSprint ? kSprintFactor : 1);
  // The fall is a steady speed that does not build up, about 0.2 m in a frame of 0.02 seconds.
  mover_->Move((direction * speed - kUp * kFallSpeed) * Clock().Delta());
}

void MovementControllerMultiplayer::FaceDirection(Vec3 direction) {
  // Without a direction there is nothing to face, so he keeps his last heading.
  if (direction == Vec3(0)) return;
  Object().SetRotation(Slerp(Object().Rotation(), LookRotation(direction), Clock().Delta() * ROTATE_SPEED));
}

}  // namespace fm

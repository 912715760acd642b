/*
 * Moves the player: each frame eases his figures towards the chosen mode, reads the input, walks
 * or jumps, and turns his body. SelectMode only points properties_ at a mode and clears two flags;
 * EaseIntoMode and EaseBody then do the change over later frames. movementSpeed is shared by the
 * easing, SetSprint and RampSpeed, and RampSpeed bounds it last, just before the step. Falls are
 * judged apart from the frame, by delayed checks that the collision callbacks schedule.
 */
#include "characters/player/movement_controller.h"

#include "characters/player/player_controller.h"
#include "characters/player/player_model_controller.h"
#include "characters/player/player_sounds_haandler.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "front_end/energy/player_energy_handler.h"
#include "interaction/items/trap_placement.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_mover.h"
#include "platform/platform.h"
#include "platform/ui/touch_pad.h"

namespace fm {
namespace {

// Metres a second.
constexpr float kDownwardPush = 9.8f;
constexpr float kLeastRise = 5;
constexpr float kPantingSpeed = 3.2f;

}  // namespace

REGISTER_COMPONENT(MovementController);

void CharacterProperties::Describe(Type<CharacterProperties>& type) {
  type.Field("colliderHeight", &CharacterProperties::colliderHeight);
  type.Field("colliderRadius", &CharacterProperties::colliderRadius);
  type.Field("characterModelYPOS", &CharacterProperties::characterModelYPOS);
  type.Field("movementSpeed", &CharacterProperties::movementSpeed);
  type.Field("turningSpeed", &CharacterProperties::turningSpeed);
}

void MovementController::Describe(Type<MovementController>& type) {
  type.Field("normalCharacterProperties", &MovementController::normalCharacterProperties);
  type.Field("crouchedCharacterProperties", &MovementController::crouchedCharacterProperties);
  type.Field("lowEnergyModeProperties", &MovementController::lowEnergyModeProperties);
  type.Field("lerpSpeed", &MovementController::lerpSpeed);
  type.Field("ROTATE_SPEED", &MovementController::ROTATE_SPEED);
  type.Field("movementSpeed", &MovementController::movementSpeed);
  type.Field("originalSpeed", &MovementController::originalSpeed);
  type.Field("sprintSpeed", &MovementController::sprintSpeed);
  type.Field("speedLerpValue", &MovementController::speedLerpValue);
  type.Field("movementSpeedMultiple", &MovementController::movementSpeedMultiple);
  type.Field("fallSpeed", &MovementController::fallSpeed);
  type.Field("jumpForce", &MovementController::jumpForce);
  type.Field("gravityJump", &MovementController::gravityJump);
  type.Field("jumpHeightForDepletion", &MovementController::jumpHeightForDepletion);
  type.Field("MovementJoystick", &MovementController::MovementJoystick);
  type.Field("mainCamera", &MovementController::mainCamera).Required();
  type.Field("cameraController", &MovementController::cameraController);
  type.Field("headParts", &MovementController::headParts);
  type.Field("isRotateTutorial", &MovementController::isRotateTutorial);
  type.Field("isActive", &MovementController::isActive);
  type.Field("isSprinting", &MovementController::isSprinting);
  type.Field("isSprint", &MovementController::isSprint);
  type.Field("isAutonomousRun", &MovementController::isAutonomousRun);
  type.Field("isJumping", &MovementController::isJumping);
  type.Field("isFalling", &MovementController::isFalling);
}

void MovementController::OnCreated() {
  // Taken before any mode or sprint alters the speed, because RampSpeed uses it as the least
  // upright speed.
  originalSpeed = movementSpeed;
  player_ = Object().Get<PlayerController>();
  mover_ = Object().Get<CharacterMover>();
  turningBody_ = Object().Find("Cocoon");
}

// The address is kept, not a copy, so the mode must outlive its use; ToggleLowEnergyMode also
// compares it to tell which mode is on.
void MovementController::SelectMode(const CharacterProperties& mode) {
  properties_ = &mode;
  isCompleted_ = false;
  isBodySettled_ = false;
}

void MovementController::ToggleCrouchMode() {
  // Only going down needs permission; standing up is allowed even when canCrouch_ is false.
  if (!isCrouch_ && !canCrouch_) return;
  isCrouch_ = !isCrouch_;
  canJump_ = canSprint_ = !isCrouch_;
  player_->playerModelController->SetCrouch(isCrouch_);
  GameManager::Instance->mhud->ChangeSitButtonState(isCrouch_);
  SelectMode(isCrouch_ ? crouchedCharacterProperties : normalCharacterProperties);
  player_->ChangePlayerState(isCrouch_ ? PlayerState::CROUCH : PlayerState::NORMAL);
}

void MovementController::ToggleLowEnergyMode(bool isLow) {
  // Returns when nothing changes. This also means that a call with false while he is crouched does
  // not stand him up.
  if (isLow == (properties_ == &lowEnergyModeProperties)) return;
  canJump_ = canSprint_ = canCrouch_ = !isLow;
  SelectMode(isLow ? lowEnergyModeProperties : normalCharacterProperties);
  player_->ChangePlayerState(isLow ? PlayerState::LOW_ENERGY : PlayerState::NORMAL);
}

// The speed takes effect at once, but the next active frame bounds it again in RampSpeed.
void MovementController::SetSprint(bool isOn, float speed, float forward) {
  if (cameraController) cameraController->SetBool("Sprint", isOn);
  isSprint = isOn;
  movementSpeed = speed;
  // His steps keep to the pace that he moves: none while he is stopped, no run while he cannot run.
  if (isActive && canSprint_) player_->playerModelController->SetAnimatorSpeed(forward);
}

// Easing and turning run even when isActive is false, so a change of mode or a turn already begun
// can finish while he is stopped.
void MovementController::OnFrame() {
  if (!isCompleted_) EaseIntoMode();
  if (!isBodySettled_) EaseBody();
  if (isActive) {
    const Vec3 input = ReadInput();
    AnimateWalk(input);
    Move(input);
  }
  Turn();
}

void MovementController::EaseIntoMode() {
  const CharacterProperties& mode = *properties_;
  const float fraction = lerpSpeed * Clock().Delta();
  movementSpeed = Lerp(movementSpeed, mode.movementSpeed, fraction);
  ROTATE_SPEED = Lerp(ROTATE_SPEED, mode.turningSpeed, fraction);
  // Each step covers only a share of the remaining gap, so the speed nears its goal without quite
  // meeting it; the tolerance is what ends the easing. At a fraction of 0.1, going from 4 to 2
  // gives 3.8, then 3.62.
  isCompleted_ = std::abs(mode.movementSpeed - movementSpeed) < 0.01f;
  SceneObject& model = player_->playerModelController->Object();
  // The model's height is set outright, while its x and z are kept.
  model.SetLocalPosition(Flat(model.LocalPosition()) + kUp * mode.characterModelYPOS);
}

// Apart from the speed: standing up lifts the speed to the upright least at once, and would leave his body and view
// crouched if they stopped with it.
void MovementController::EaseBody() {
  const CharacterProperties& mode = *properties_;
  const float fraction = lerpSpeed * Clock().Delta();
  const float growth = Lerp(mover_->height, mode.colliderHeight, fraction) - mover_->height;
  mover_->height += growth;
  // The centre rises by half the growth so that the foot of the collider stays put: 0.1 more
  // height with the centre 0.05 higher leaves the bottom where it was. The head parts move by the
  // whole growth, as the top does.
  mover_->center.y += growth / 2;
  mover_->radius = Lerp(mover_->radius, mode.colliderRadius, fraction);
  for (SceneObject* part : headParts) part->SetLocalPosition(part->LocalPosition() + kUp * growth);
  isBodySettled_ = std::abs(mode.colliderHeight - mover_->height) < 0.005f;
}

// A sprint or an autonomous run replaces the stick with straight ahead, and does so even while
// input is barred.
Vec3 MovementController::ReadInput() const {
  if ((canSprint_ && isSprint) || isAutonomousRun) return kForward;
  if (!GameManager::Instance->IsInputAllowed || !MovementJoystick) return Vec3(0);
  return {MovementJoystick->Horizontal(), 0, MovementJoystick->Vertical()};
}

void MovementController::AnimateWalk(Vec3 input) {
  if (input == Vec3(0)) {
    player_->playerModelController->SetAnimatorSpeed(0);
  } else if ((input.x > 0 || input.z > 0) && !isRotateTutorial) {
    player_->playerModelController->SetAnimatorSpeed(IsRunPaced() || IsFleeing() ? 1 : 0.5f);
  }
}

void MovementController::Move(Vec3 input) {
  PlayerModelController& model = *player_->playerModelController;
  // The direction follows the camera. Flattening comes before normalising, or looking 60 degrees
  // down would halve his forward pace. Normalising also means that a half-pushed stick walks as
  // fast as a full one.
  heading_ = Normalized(Flat(mainCamera->Rotation() * input));
  model.Toggle_OnGrounded(mover_->IsGrounded());
  // The speed is bounded before the step that uses it.
  RampSpeed(heading_ != Vec3(0));
  mover_->Move((heading_ * movementSpeed * movementSpeedMultiple - kUp * kDownwardPush) * Clock().Delta());
  Jump();
  model.SetJump(mover_->IsGrounded());
}

void MovementController::Turn() {
  if (heading_ == Vec3(0) || !turningBody_) return;
  turningBody_->SetRotation(Slerp(turningBody_->Rotation(), LookRotation(heading_), ROTATE_SPEED * Clock().Delta()));
  const Vec3 miss = heading_ - turningBody_->Forward();
  // For unit vectors the squared miss is 2 - 2cos, so 0.2 is reached at a cosine of 0.9, about 26
  // degrees. Clearing the heading there ends the turn when no new input replaces it.
  if (glm::dot(miss, miss) <= 0.2f) heading_ = Vec3(0);
}

bool MovementController::IsFleeing() const {
  const PlayerState state = player_->_playerState;
  return isSprinting && state != PlayerState::CROUCH && state != PlayerState::LOW_ENERGY;
}

// Speed climbs while he flees and sinks otherwise, by speedLerpValue each second: at 2, dropping
// from 5 to 4 takes half a second. The cap is applied after the floor, so sprintSpeed wins if the
// two conflict.
void MovementController::RampSpeed(bool isMoving) {
  const bool isCrouching = player_->_playerState == PlayerState::CROUCH;
  const bool isWeak = player_->_playerState == PlayerState::LOW_ENERGY;
  const bool isFleeing = isMoving && IsFleeing();
  player_->playerSoundsHandler->Toggle_Sprint_Audio(isFleeing && movementSpeed > kPantingSpeed);
  movementSpeed += (isFleeing ? speedLerpValue : -speedLerpValue) * Clock().Delta();

  float least = originalSpeed;
  // Crouching and low energy need floors of their own, since originalSpeed would lift him straight
  // back to the upright pace.
  if (isCrouching) least = crouchedCharacterProperties.movementSpeed;
  if (isWeak) least = lowEnergyModeProperties.movementSpeed;
  movementSpeed = std::min(std::max(movementSpeed, least), sprintSpeed);
}

void MovementController::Jump() {
  const bool isAsked = Input().WasPressed(Key::Space) || HUD::IsJump;
  // Holding the button gives one jump, because isJumped then blocks the next. A jump by the key
  // alone leaves isJumped false, so a new press works as soon as he is grounded.
  if (canJump_ && mover_->IsGrounded() && isAsked && !HUD::isJumped) {
    HUD::isJumped = HUD::IsJump;  // only the button's release clears it
    verticalVelocity = jumpForce;
    jumpPoint = Object().Position();
    isJumping = true;
    player_->playerSoundsHandler->PlaySound(SoundType::JUMP_VOICE);
    player_->playerEnergyHandler->ConsumeJumpEnergy();
  }
  // The downward push in Move still applies, so he climbs only while this exceeds 9.8. Between 9.8
  // and 5 it merely slows his descent, and below 5 it is not applied at all.
  verticalVelocity = std::clamp(verticalVelocity - gravityJump * Clock().Delta(), 0.0f, 100.0f);
  if (verticalVelocity >= kLeastRise) mover_->Move(kUp * verticalVelocity * Clock().Delta());
}

// The delayed check tests the ground again, so brushing a wall in mid-air does not count as
// landing.
void MovementController::OnCollision(const Collision& collision) {
  if (isJumping || isFalling) Schedule(&MovementController::CheckLanding, 0.1f);
  TouchTrap(collision.other);
}

// The wait lets a brief loss of contact pass: if he is grounded again after 0.2 s, CheckFall does
// nothing.
void MovementController::OnCollisionEnded(Collider& /*other*/) { Schedule(&MovementController::CheckFall, 0.2f); }

void MovementController::TouchTrap(Collider& other) {
  // The tag is read from the collider that was touched, while the component is sought through
  // GetInParent, as the two may sit on different objects.
  auto* trap = other.HasTag(Constant::TAG::TRAP) ? other.Object().GetInParent<TrapPlacement>() : nullptr;
  if (!trap || !trap->CanDamage) return;
  PlayerHurtEnergy();
  trap->MarkBearTrapUsed();
}

void MovementController::CheckFall() {
  if (mover_->IsGrounded()) return;
  isFalling = true;
  // The drop is measured from here, replacing the take-off point if he is still in the air from a
  // jump.
  jumpPoint = Object().Position();
}

// The flags are cleared before the height is judged, so a short drop ends the jump too. With a
// threshold of 3, leaving from a height of 5 and landing at 1.5 gives 3.5 and hurts him. The
// difference is absolute, so landing higher up counts in the same way.
void MovementController::CheckLanding() {
  if (!mover_->IsGrounded() || !(isJumping || isFalling)) return;
  isJumping = isFalling = false;
  const float drop = std::abs(Object().Position().y - jumpPoint.y);
  if (drop < jumpHeightForDepletion) return;
  Log::Write(fmt::format("Jump Height: {:.2f}", drop));
  PlayerHurtEnergy();
}

void MovementController::PlayerHurtEnergy() {
  player_->playerEnergyHandler->ConsumeLongJumpEnergy();
  player_->playerSoundsHandler->PlaySound(SoundType::HURT);
  GameManager::Instance->HurtEffect();
}

void MovementController::FallOnRightSide() {
  Log::Write("Falling");
  Start(Topple());
}

Routine MovementController::Topple() {
  // The angle is kept in a local copy, since Euler angles read back from a rotation near 90
  // degrees are ambiguous. The min lands it on exactly 90, which ends the loop; at a fallSpeed of
  // 45 an upright figure takes about 2 seconds.
  for (Vec3 angles = Object().LocalEuler(); angles.x < 90;) {
    co_await EndOfFrame();
    angles.x = std::min(angles.x + fallSpeed * Clock().Delta(), 90.0f);
    Object().SetLocalEuler(angles);
  }
}

void MovementController::FootStepsSound() { player_->playerSoundsHandler->PlaySound(SoundType::WALK); }

void MovementController::Toggle_PlayerAudioSource(bool isOn) { Object().Get<AudioSource>()->SetEnabled(isOn); }

}  // namespace fm

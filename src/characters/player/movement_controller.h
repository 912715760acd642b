#pragma once

#include "platform/scene/component.h"

namespace fm {

class Animator;
class CharacterMover;
class Joystick;
class PlayerController;

/// The player's size and pace in one way of moving.
struct CharacterProperties {
  static void Describe(Type<CharacterProperties>& type);

  float colliderHeight = 0;
  float colliderRadius = 0;
  float characterModelYPOS = 0.5f;  // the model's local height
  float movementSpeed = 5;
  float turningSpeed = 2;
};

/// Walks the player by the joystick, relative to his view; crouches, sprints and jumps. His object stands at his feet.
class MovementController : public Component {
 public:
  static void Describe(Type<MovementController>& type);

  void ToggleCrouchMode();
  void ToggleLowEnergyMode(bool isLow);
  /// The speed-up of a chase.
  void Toggle_Player_Sprint(bool isOn) { isSprinting = isOn; }
  /// The sprint button.
  void SprintStart() { SetSprint(true, 9, 1); }
  void SprintEnd() { SetSprint(false, 3, 0.5f); }
  void PlayerHurtEnergy();
  void FallOnRightSide();
  void FootStepsSound();
  void Toggle_PlayerAudioSource(bool isOn);
  bool IsCrouched() const { return isCrouch_; }
  /// The sprint button drives him: it is held, and he may run. Crouched or weak he keeps his pace while it is held.
  bool IsRunPaced() const { return isSprint && canSprint_; }

  void OnCreated() override;
  void OnFrame() override;
  void OnCollision(const Collision& collision) override;
  void OnCollisionEnded(Collider& other) override;
  void OnTriggerEntered(Collider& other) override { TouchTrap(other); }

  CharacterProperties normalCharacterProperties;
  CharacterProperties crouchedCharacterProperties;
  CharacterProperties lowEnergyModeProperties;
  float lerpSpeed = 15;  // how fast a new mode takes hold
  float ROTATE_SPEED = 2;
  // Speeds are metres a second, before `movementSpeedMultiple`.
  float movementSpeed = 5;
  float originalSpeed = 0;   // the least when he stands upright
  float sprintSpeed = 5;     // the most
  float speedLerpValue = 1;  // gained or lost each second
  float movementSpeedMultiple = 1.3f;
  float fallSpeed = 40;  // degrees a second at which he topples
  float jumpForce = 15;
  float gravityJump = 14;
  float jumpHeightForDepletion = 0;  // the drop, in metres, from which a landing hurts
  Ref<Joystick> MovementJoystick;
  Ref<SceneObject> mainCamera;
  /// Sways the view while its "Sprint" is set.
  Ref<Animator> cameraController;
  /// The view and the point that the teacher looks for, which keep their distance from the top of his head.
  std::vector<Ref<SceneObject>> headParts;
  /// Moving does not start the walk animation.
  bool isRotateTutorial = false;

  bool isActive = true;
  bool isSprinting = false;
  bool isSprint = false;
  /// He runs straight ahead, whatever the input.
  bool isAutonomousRun = false;
  bool isJumping = false;
  bool isFalling = false;
  float verticalVelocity = 0;
  Vec3 jumpPoint{0};

 private:
  void SelectMode(const CharacterProperties& mode);
  void EaseIntoMode();
  void EaseBody();
  void SetSprint(bool isOn, float speed, float forward);
  Vec3 ReadInput() const;
  void AnimateWalk(Vec3 input);
  void Move(Vec3 input);
  void Turn();
  void RampSpeed(bool isMoving);
  /// A chase speeds him up, unless he is crouched or weak.
  bool IsFleeing() const;
  void Jump();
  void TouchTrap(Collider& other);
  void CheckFall();
  void CheckLanding();
  Routine Topple();

  Ref<PlayerController> player_;
  Ref<CharacterMover> mover_;
  Ref<SceneObject> turningBody_;
  const CharacterProperties* properties_ = &normalCharacterProperties;
  Vec3 heading_{0};           // where the body is turning to; zero when it is not
  bool isCompleted_ = false;  // the speed has settled on the mode's
  bool isBodySettled_ = false;
  bool isCrouch_ = false;
  bool canJump_ = true;
  bool canSprint_ = true;
  bool canCrouch_ = true;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Animator;
class AnimController;
class CharacterMover;

/// Walks an avatar of the online match, at a fixed pace and without jumps. Its `ControlsAdapter` feeds it the stick.
class MovementControllerMultiplayer : public Component {
 public:
  static void Describe(Type<MovementControllerMultiplayer>& type);

  /// One frame's step. A sprint goes straight ahead, whatever the stick says.
  void Movement(float horizontalAxis, float verticalAxis);
  /// One frame's step in a direction that counts from the camera's.
  void CommonMovementMethod(Vec3 movement);
  void MoveWithEvent(Vec3 inputMovement) { CommonMovementMethod({inputMovement.x, 0, inputMovement.y}); }
  /// One frame's turn towards it.
  void FaceDirection(Vec3 direction);
  void EnableSprint() { isSprint = true; }
  void DisableSprint() { isSprint = false; }
  void OnTrapCollide() { movementSpeed = 1; }
  /// He limps for the rest of the match.
  void DefaultControls() { movementSpeed = 2; }

  void OnCreated() override;

  Ref<AnimController> mAnimController;
  Ref<SceneObject> mainCamera;
  /// Bobs the view.
  Ref<Animator> cameraAnimator;
  float movementSpeed = 5;  // metres a second
  float ROTATE_SPEED = 2;   // of the turn that is left, a second
  bool isActive = true;
  bool isSprint = false;

 private:
  Ref<CharacterMover> mover_;
};

}  // namespace fm

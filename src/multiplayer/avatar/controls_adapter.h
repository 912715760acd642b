#pragma once

#include "platform/scene/component.h"

namespace fm {

class AnimController;
class Joystick;
class LookCameraMultiplayer;
class LookPad;
class MovementControllerMultiplayer;
class NetworkView;

/// Joins an avatar to the controls and the camera of the device that plays it. On the other device it only passes on
/// the doors that its player has used.
class ControlsAdapter : public Component {
 public:
  static void Describe(Type<ControlsAdapter>& type);

  /// Makes this the avatar that this device plays.
  void TakeControls();
  /// As it was at its creation, but at that place.
  void Restart(Vec3 position);
  /// Stops walking and sprinting.
  void Halt();
  /// Whether doors and the gift box answer to the crosshair.
  void SetLooking(bool isLooking);

  void SprintStart();
  void SprintEnd();
  void OnSitPressed();
  void OnStandPressed();
  /// Slows him and blurs his view for a while.
  void PlayerStuckInTrap();
  /// For the other player to hear of a door that this one has used.
  void interactWithDoorLocal(const std::string& pTarget);
  void ShowMesh(bool shown);
  void DisableMesh() { ShowMesh(false); }

  void OnCreated() override;
  void OnFrame() override;

  Ref<NetworkView> mNetworkView;
  Ref<MovementControllerMultiplayer> player;
  Ref<AnimController> mAnimController;
  Ref<SceneObject> PlayerMesh;
  /// What the bot's sight aims at.
  Ref<SceneObject> intrudorPointForRaycasrFromEnemy;
  float eyeHeight = 1.43f;  // metres
  bool isIntrap = false;
  bool DisablePlayerControls = false;
  bool isAlreadySit = false;

 private:
  void interactWithDoor(const std::string& pTarget);
  void SetSitting(bool sits);
  void SetSprinting(bool sprints);
  void SetTrapped(bool trapped);
  void disableTrappedEffect();

  // Empty on the opponent's avatar.
  Ref<LookCameraMultiplayer> myCam;
  Ref<Joystick> MovementJoystick;
  Ref<LookPad> RotateJoystick;
  float startSpeed_ = 0;
};

}  // namespace fm

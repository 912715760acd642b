#pragma once

#include "characters/player/player_state.h"
#include "platform/scene/component.h"

namespace fm {

class InteractionWithView;
class ItemsHolder;
class LookCamera;
class MovementController;
class PlayerEnergyHandler;
class PlayerModelController;
class PlayerSoundsHaandler;

/// The player's hub: his parts, his condition, and the switches that freeze and release him.
class PlayerController : public Component {
 public:
  static void Describe(Type<PlayerController>& type);

  void ChangePlayerState(PlayerState state);
  void ElectricShockState();
  void LizardBittenState();

  // Stops are not counted: one resume undoes them all. Every resume allows input; only the combined stop forbids it.
  void StopPlayerMovement();
  void ResumePlayerMovement();
  void StopPlayerRotation();
  void ResumePlayerRotation();
  void StopPlayerMovementRotation();
  void ResumePlayerMovementRotation();
  /// Shows or hides his arms and what they hold, as the first-person view draws them over the world.
  void ShowHands(bool shown);

  void OnCreated() override;
  void OnTriggerEntered(Collider& other) override;

  Ref<SceneObject> joyStick;
  Ref<MovementController> movementController;
  Ref<LookCamera> lookCamera;
  /// What the teacher's sight aims at.
  Ref<SceneObject> playerPointForRaycasrFromEnemy;
  /// The only view that draws his arms and what they hold.
  Ref<SceneObject> handsCamera;

  Ref<InteractionWithView> _interactionWithView;
  Ref<ItemsHolder> itemsHolder;
  Ref<PlayerModelController> playerModelController;
  Ref<PlayerEnergyHandler> playerEnergyHandler;
  Ref<PlayerSoundsHaandler> playerSoundsHandler;
  PlayerState _playerState = PlayerState::NORMAL;
  float playerStartMovementSpeed = 4;
  float playerStartRotationSpeed = 250;

 private:
  void ToppleAndFail();
  // He falls with what he holds, so the hands' view, drawn upright over the world, goes as the fall begins.
  void HideHands() { ShowHands(false); }
};

}  // namespace fm

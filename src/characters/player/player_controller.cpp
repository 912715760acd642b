/*
 * Gathers references to the player's parts and offers the calls that freeze, release and fail him.
 * OnCreated notes his walking and turning speeds; the stops zero the live values and the resumes
 * put the noted ones back. A shock or a bite comes in through ChangePlayerState and ends in a
 * delayed fall and a failed level, while tagged triggers open and close the forward tutorial.
 */
#include "characters/player/player_controller.h"

#include "characters/player/look_camera.h"
#include "characters/player/movement_controller.h"
#include "characters/player/player_model_controller.h"
#include "characters/player/player_sounds_haandler.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/energy/player_energy_handler.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/view/interaction_with_view.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(PlayerController);

void PlayerController::Describe(Type<PlayerController>& type) {
  type.Field("joyStick", &PlayerController::joyStick);
  type.Field("movementController", &PlayerController::movementController).Required();
  type.Field("lookCamera", &PlayerController::lookCamera).Required();
  type.Field("playerPointForRaycasrFromEnemy", &PlayerController::playerPointForRaycasrFromEnemy);
  type.Field("handsCamera", &PlayerController::handsCamera).Required();
  type.Field("_playerState", &PlayerController::_playerState);
  type.Action("ChangePlayerState", &PlayerController::ChangePlayerState);
  type.Action("StopPlayerMovementRotation", &PlayerController::StopPlayerMovementRotation);
  type.Action("ResumePlayerMovementRotation", &PlayerController::ResumePlayerMovementRotation);
}

// A level may stop him in its first frame, so his speeds are noted before anything starts.
void PlayerController::OnCreated() {
  playerStartMovementSpeed = movementController->movementSpeed;
  playerStartRotationSpeed = lookCamera->RotationSpeed;
  _interactionWithView = Object().Get<InteractionWithView>();
  itemsHolder = Object().Get<ItemsHolder>();
  playerSoundsHandler = Object().Get<PlayerSoundsHaandler>();
  playerModelController = Object().GetInChildren<PlayerModelController>(Search::All);
  playerEnergyHandler = Object().GetInChildren<PlayerEnergyHandler>(Search::All);
}

// Two of the states have effects; the others are just recorded. The new state is not compared with
// the old one, so passing a harmful state again runs its effects again.
void PlayerController::ChangePlayerState(PlayerState state) {
  Log::Write("Change State play");
  _playerState = state;
  if (state == PlayerState::LIZZARDBITTEN) LizardBittenState();
  if (state == PlayerState::ELECTRIC_SHOCK) ElectricShockState();
}

// Called directly, this leaves _playerState as it was; ChangePlayerState is the way to record the
// state as well.
void PlayerController::ElectricShockState() {
  GameManager::Instance->ShowScreenElectricEffect(2);
  ToppleAndFail();
  Log::Write("Electric Shock");
}

void PlayerController::LizardBittenState() {
  GameManager::Instance->HurtEffect();
  ToppleAndFail();
  Log::Write("Lizard Bitten");
}

void PlayerController::ToppleAndFail() {
  // The two 0.7 second delays belong together: if one changes alone, the hands vanish before he
  // starts to fall or hang in the air after it.
  movementController->Schedule(&MovementController::FallOnRightSide, 0.7f);
  Schedule(&PlayerController::HideHands, 0.7f);
  GameManager::Instance->mhud->LevelFailed(2.5f, LevelFailCase::PrankFailed);
}

// The flag, both speeds and the animation are all stopped, so he neither creeps on nor walks on
// the spot. The model is looked up among his children and may be absent, hence the check.
void PlayerController::StopPlayerMovement() {
  movementController->isActive = false;
  movementController->originalSpeed = 0;
  movementController->movementSpeed = 0;
  if (playerModelController) playerModelController->SetAnimatorSpeed(0);
}

void PlayerController::ResumePlayerMovement() {
  GameManager::Instance->IsInputAllowed = true;
  movementController->isActive = true;
  // The speed noted at creation goes into originalSpeed; movementSpeed stays at the 0 that the
  // stop gave it, and is not set here.
  movementController->originalSpeed = playerStartMovementSpeed;
}

void PlayerController::StopPlayerRotation() {
  lookCamera->isActive = false;
  lookCamera->RotationSpeed = 0;
}

void PlayerController::ResumePlayerRotation() {
  GameManager::Instance->IsInputAllowed = true;
  lookCamera->isActive = true;
  // Stopping twice does no harm, because the speed comes from the note made at creation and not
  // from the value before the stop.
  lookCamera->RotationSpeed = playerStartRotationSpeed;
}

void PlayerController::StopPlayerMovementRotation() {
  StopPlayerMovement();
  StopPlayerRotation();
  // Neither single stop touches this flag, so after one of them other input still works.
  GameManager::Instance->IsInputAllowed = false;
}

void PlayerController::ResumePlayerMovementRotation() {
  ResumePlayerMovement();
  ResumePlayerRotation();
}

void PlayerController::ShowHands(bool shown) { handsCamera->SetActive(shown); }

void PlayerController::OnTriggerEntered(Collider& other) {
  // The stored value goes from 0 to 1 at the closing trigger, so a finished tutorial does not
  // start again.
  if (other.HasTag("ForwardTutorial") && PreferenceManager::getForwardTutorialValue() == 0) {
    // The value is still 0 until he reaches the closing trigger, so without this the same trigger
    // could start the tutorial twice.
    other.SetEnabled(false);
    Constant::LogDesignEvent("ForwardTutorial:Start");
    // Just the turning stops: he must still be able to walk on to the trigger that closes the
    // screen.
    StopPlayerRotation();
    GameManager::Instance->mhud->ShowForwardTutorialScreen();
  } else if (other.HasTag("HideForwardTutorial")) {
    PreferenceManager::setForwardTutorialValue(1);
    GameManager::Instance->mhud->HideForwardTutorialScreen();
  }
}

}  // namespace fm

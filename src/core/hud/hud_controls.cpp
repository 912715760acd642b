/*
 * Carries out the presses of the on-screen buttons and switches the controls on and off. Presses
 * reach the player, the inventory or the energy through GameManager::Instance and the other
 * managers, which must exist by then. DisableControls and EnableControls both go through
 * SetPlayerFree, which freezes or frees the teacher's navigation, the look camera and the player
 * together, and then differ in what they show. Outside single player, EnableControls also clears
 * the flags that mark a level as ended.
 */
#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/player/stunn_module.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "front_end/energy/energy_manager.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/view/interaction_with_view.h"
#include "multiplayer/avatar/movement_controller_multiplayer.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

PlayerController& Player() { return *GameManager::Instance->playerController; }

// Does nothing if the object is null or has no such component, so callers can pass optional
// objects untested.
template <class T>
void SetEnabledOn(const SceneObject* object, bool enabled) {
  if (T* component = object ? object->Get<T>() : nullptr) component->SetEnabled(enabled);
}

// Freeing also sets isActive, so a movement that was made inactive elsewhere walks again; freezing
// only disables the component and leaves isActive as it was.
template <class Movement>
void SetWalking(const SceneObject& player, bool free) {
  Movement* movement = player.Get<Movement>();
  if (!movement) return;
  movement->SetEnabled(free);
  if (free) movement->isActive = true;
}

}  // namespace

// Without a matching placer under the view, the press does nothing here and is left to the
// button's other listeners.
void HUD::ButtonEvent() {
  if (Player()._interactionWithView->IsPlacerMatched) Applyitem();
}

void HUD::Applyitem() { Player().itemsHolder->ApplyItem(); }
void HUD::DropItem() { Player().itemsHolder->DropCurrentItem(false, 0.2f); }
void HUD::Toggle_Crouch() { Player().movementController->ToggleCrouchMode(); }
void HUD::Stun() { GameManager::Instance->stunnModule->Stunned(); }
void HUD::RefillEnergy() { EnergyManager::Instance->RefillEnergyByDrink(false); }

void HUD::OnPausePressed() {
  // Tested before the click sound, so a refused press is silent.
  if (IsEndScreenShown()) return;
  SoundManager::Click();
  ToggleInventoryTrayCanvas(false);
  JoyStick->SetActive(false);
  PauseScreen->SetActive(true);
}

void HUD::ChangePlayerSpeed(float change) {
  MovementController& movement = *Player().movementController;
  movement.movementSpeed += change;
  movement.originalSpeed += change;
  if (playerSpeed) playerSpeed->text = fmt::format("PlayerSpeed: {:.2f}", movement.originalSpeed);
}

void HUD::Toggle_Interact_Btn(bool usable) {
  if (interactButton) interactButton->usable = usable;
}

void HUD::Toggle_DropBtn(bool usable) { dropItemBtn->usable = usable; }

// The icon shows what the next press will do, so a crouching player sees the standing picture.
void HUD::ChangeSitButtonState(bool isCrouch) {
  if (crouchIcon) crouchIcon->picture = isCrouch ? standStateSprite : crouchStateSprite;
}

void HUD::ToggleHudItems(bool shown) {
  energyPanel->SetActive(shown);
  HUDITems->SetActive(shown);
}

void HUD::Toggle_MovementControls(bool shown) {
  touchControls->SetActive(shown);
  JoyStick->SetActive(shown);
}

void HUD::DisableControls() {
  SetPlayerFree(false);
  NeighbourController& teacher = *GameManager::Instance->neighbourController;
  // In a local multiplayer game the teacher's camera is left as it is.
  if (!CentralVariables::isLocalMultiplayer) teacher.secondaryCamera->SetActive(false);
  ToggleHudItems(false);
  ToggleInventoryTrayCanvas(false);
  teacher.animationController->ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
}

void HUD::EnableControls() {
  SetPlayerFree(true);
  if (CentralVariables::GAME_TYPE == gType::single) {
    ToggleHudItems(true);
    ToggleInventoryTrayCanvas(true);
  } else {
    // Once both are false, HasLevelEnded is false again and the next win or fail is accepted. In
    // single player they stay set until the scene's HUD is made anew.
    isLevelCompleted = hasFailed_ = false;  // a rematch in the same scene starts afresh
  }
}

// The teacher, the camera and the joystick come first because they do not depend on the player:
// they are switched even if no object with the player tag is found.
void HUD::SetPlayerFree(bool free) {
  SetEnabledOn<NavAgent>(neighborObj, free);
  if (playerCam) playerCam->SetEnabled(free);
  JoyStick->SetActive(free);

  const SceneObject* player = Scenes().FindByTag(Constant::TAG::PLAYER);
  if (!player) return;
  // A kinematic body is not pushed by forces, so a frozen player stays where he is.
  if (auto* body = player->Get<RigidBody>()) body->isKinematic = !free;
  SetEnabledOn<CharacterMover>(player, free);
  // Both kinds of movement are tried, and the one that the player object lacks is skipped.
  SetWalking<MovementController>(*player, free);
  SetWalking<MovementControllerMultiplayer>(*player, free);
  if (const auto* avatar = player->Get<MovementControllerMultiplayer>())
    SetEnabledOn<Animator>(avatar->mainCamera, free);
}

}  // namespace fm

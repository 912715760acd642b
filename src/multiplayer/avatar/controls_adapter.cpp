/*
 * Connects one avatar to this device's stick, look pad and camera, and relays its door use to the
 * other device. `TakeControls` must come first on the avatar played here: it fills in the camera,
 * the pads and the starting speed that the other methods rely on. From then on `OnFrame` feeds
 * input to the movement and the view, while sitting and traps change what that input may do. An
 * avatar that never took the controls skips its frames and only receives door calls.
 */
#include "multiplayer/avatar/controls_adapter.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "interaction/doors/door_manual.h"
#include "interaction/view/interaction_with_view.h"
#include "multiplayer/avatar/anim_controller.h"
#include "multiplayer/avatar/look_camera_multiplayer.h"
#include "multiplayer/avatar/movement_controller_multiplayer.h"
#include "multiplayer/connection/common_methods.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/touch_pad.h"

namespace fm {
namespace {

constexpr float kSittingDrop = 0.7f;  // metres
constexpr float kTrappedFor = 5;      // seconds

}  // namespace

REGISTER_COMPONENT(ControlsAdapter);

void ControlsAdapter::Describe(Type<ControlsAdapter>& type) {
  type.Field("player", &ControlsAdapter::player).Required();
  type.Field("mAnimController", &ControlsAdapter::mAnimController).Required();
  type.Field("PlayerMesh", &ControlsAdapter::PlayerMesh).Required();
  type.Field("intrudorPointForRaycasrFromEnemy", &ControlsAdapter::intrudorPointForRaycasrFromEnemy);
  // Seated eyes are 0.7 m lower, so this limit keeps them from sinking below the avatar's origin.
  // The default of 1.43 gives 0.73.
  type.Field("eyeHeight", &ControlsAdapter::eyeHeight).AtLeast(kSittingDrop);
  type.Field("isIntrap", &ControlsAdapter::isIntrap);
  type.Field("isAlreadySit", &ControlsAdapter::isAlreadySit);
}

void ControlsAdapter::OnCreated() {
  mNetworkView = Object().Get<NetworkView>();
  mNetworkView->Accept("interactWithDoor", this, &ControlsAdapter::interactWithDoor);
}

void ControlsAdapter::TakeControls() {
  const GameManagerMultiplayer& match = *GameManagerMultiplayer::Instance;
  MovementJoystick = match.stickControls->GetInChildren<Joystick>(Search::All);
  RotateJoystick = match.stickControls->GetInChildren<LookPad>(Search::All);
  myCam = match.myCam;
  myCam->rig->target = &Object();
  player->mainCamera = &myCam->Object();
  player->cameraAnimator = myCam->Object().Get<Animator>();
  // Kept for `Restart`, so it has to be read before anything in the match changes the speed.
  startSpeed_ = player->movementSpeed;

  // The shared managers now reach the player through this adapter, and the other kind of
  // controller is cleared.
  GameManager& hub = *GameManager::Instance;
  hub.player = &Object();
  hub.playerCam = &myCam->Object();
  hub.playerController = nullptr;
  hub.multiplayerControlerAdpter = this;
  hub.mhud->multiplayerControlAdapter = this;
  match.mUIControllerMultiplayer->mControlAdapter = this;
  Object().Get<InteractionWithView>()->SetEnabled(true);
  DisableMesh();
}

// Needs `TakeControls` to have run, for the camera and the speed. The pending call is cancelled
// first, or a trap from the last round would end in the middle of the new one and reset the
// controls.
void ControlsAdapter::Restart(Vec3 position) {
  CancelCall(&ControlsAdapter::disableTrappedEffect);
  SetTrapped(false);
  player->movementSpeed = startSpeed_;
  mAnimController->setAnim(AnimController::AnimState::IDLE);
  Object().SetPosition(position);
  SetLooking(true);
  DisableMesh();
}

void ControlsAdapter::OnFrame() {
  if (!myCam || DisablePlayerControls) return;
  // Sitting stops the walk but not the look below.
  if (!isAlreadySit) player->Movement(MovementJoystick->Horizontal(), MovementJoystick->Vertical());
  const LookPad& look = *RotateJoystick;
  if (look.IsTouched()) myCam->rotate(look.Horizontal(), look.Vertical(), look.IsWorkedByMouse());
}

// The sprint must end first: `Movement` ignores its axes during a sprint and would run forward
// even on zeros.
void ControlsAdapter::Halt() {
  SprintEnd();
  player->Movement(0, 0);
}

void ControlsAdapter::SetLooking(bool isLooking) {
  Object().Get<InteractionWithView>()->Toggle_CheckingWith_View(isLooking);
}

void ControlsAdapter::SprintStart() {
  // Only the start is refused in a trap. `SprintEnd` always goes through, so a sprint cannot get
  // stuck on.
  if (!isIntrap) SetSprinting(true);
}

void ControlsAdapter::SprintEnd() { SetSprinting(false); }

void ControlsAdapter::SetSprinting(bool sprints) {
  player->isSprint = sprints;
  // The animator is set in `TakeControls`, so it can still be empty here.
  if (player->cameraAnimator) player->cameraAnimator->SetBool("Sprint", sprints);
}

void ControlsAdapter::OnSitPressed() {
  mAnimController->setAnim(AnimController::AnimState::SIT);
  // `OnFrame` skips `Movement` while he sits, so nothing else would stop the walking sway. The
  // next step after standing up switches it on again.
  player->cameraAnimator->SetEnabled(false);
  SetSitting(true);
}

void ControlsAdapter::OnStandPressed() {
  // `setAnim` with `IDLE` would be ignored here, as he is still sitting.
  mAnimController->StandUp();
  SetSitting(false);
}

void ControlsAdapter::SetSitting(bool sits) {
  // The shift is relative, so a repeated press must not get through: two sits in a row would lower
  // the eyes by 1.4 m instead of 0.7.
  if (std::exchange(isAlreadySit, sits) == sits) return;
  // The camera's pivot moves, so that looking around does not swing the camera about its old place.
  for (SceneObject* part : {myCam->Object().Parent(), intrudorPointForRaycasrFromEnemy.Get()}) {
    if (part) part->SetPosition(part->Position() + kUp * (sits ? -kSittingDrop : kSittingDrop));
  }
}

void ControlsAdapter::PlayerStuckInTrap() {
  // A second trap restarts the count. Caught at 0 and again at 3 seconds, he is free at 8, not at
  // 5.
  CancelCall(&ControlsAdapter::disableTrappedEffect);
  // `isIntrap` only blocks new sprints, so one under way is ended here.
  SprintEnd();
  player->OnTrapCollide();
  SetTrapped(true);
  Schedule(&ControlsAdapter::disableTrappedEffect, kTrappedFor);
}

void ControlsAdapter::disableTrappedEffect() {
  SetTrapped(false);
  player->DefaultControls();
}

void ControlsAdapter::SetTrapped(bool trapped) {
  isIntrap = trapped;
  myCam->Object().Get<MotionBlur>()->SetEnabled(trapped);
}

void ControlsAdapter::interactWithDoorLocal(const std::string& pTarget) {
  Log::Write(fmt::format("View {} of {} uses {}", mNetworkView->id, Object().Name(), pTarget));
  Log::Write("RPC Call Sent");
  CommonMethods::Call_RPC(*mNetworkView, "interactWithDoor", RemoteCallTarget::Others, {pTarget});
}

void ControlsAdapter::interactWithDoor(const std::string& pTarget) {
  // Only the opponent's copy of an avatar acts on the call.
  if (mNetworkView->IsMine()) return;
  for (DoorManual* door : Scenes().FindAll<DoorManual>()) {
    if (door->Object().Name() != pTarget) continue;
    Log::Write("The opponent uses " + pTarget);
    // Doors are told apart by object name alone and the first match wins, so names must be unique
    // and equal on both devices.
    return door->InterActDoorRemoteCall();
  }
  Log::Write("Dropped a call for a door that the house lacks");
}

void ControlsAdapter::ShowMesh(bool shown) {
  for (MeshRenderer* mesh : PlayerMesh->GetAllInChildren<MeshRenderer>(Search::All)) mesh->SetEnabled(shown);
}

}  // namespace fm

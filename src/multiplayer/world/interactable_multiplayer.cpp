/*
 * Lets the intruder take a gift box and tells the other device about it. While the box is
 * detected, its handler sits on the shared interact button; a press starts Fly, which moves the
 * box towards the camera, reports the theft here and by remote call, and then changes the hint and
 * the intruder's pose. A flag in Constant, shared by the boxes, lets one theft through until the
 * boxes are restored.
 */
#include "multiplayer/world/interactable_multiplayer.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "multiplayer/avatar/anim_controller.h"
#include "multiplayer/avatar/avatars.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/connection/common_methods.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "multiplayer/world/level_data_multiplayer.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

bool IsIntruder() { return CentralVariables::GAME_MODE == MP_MODE::Theif; }

}  // namespace

REGISTER_COMPONENT(InteractableMultiplayer);

void InteractableMultiplayer::Describe(Type<InteractableMultiplayer>& type) {
  type.Field("ObjectID", &InteractableMultiplayer::ObjectID).Within(1, 3);
  type.Field("showLevelComplete", &InteractableMultiplayer::showLevelComplete);
  type.Field("interactionBtn", &InteractableMultiplayer::interactionBtn);
  type.Field("mObject", &InteractableMultiplayer::mObject).Required();
  type.Field("objCol", &InteractableMultiplayer::objCol);
  type.Field("AssistantText", &InteractableMultiplayer::AssistantText);
  type.Field("alreadyDetected", &InteractableMultiplayer::alreadyDetected);
}

void InteractableMultiplayer::OnCreated() {
  Object().Get<NetworkView>()->Accept("ObjectCollected", this, &InteractableMultiplayer::ObjectCollected);
}

void InteractableMultiplayer::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER_CAM) || !IsIntruder()) return;
  playerCam = &other.Object();
  if (AssistantText) AssistantText->text = "Collect the GiftBox.";
}

void InteractableMultiplayer::GiftBoxDetected(bool isDetected) {
  // Repeated reports of the same state stop here; otherwise onCollection would be added to the
  // button again and again.
  if (std::exchange(alreadyDetected, isDetected) == isDetected) return;
  Signal<>& onClick = GameManagerMultiplayer::Instance->mUIControllerMultiplayer->DoorOpenCloseButton->onClick;
  if (!isDetected) return onClick.Remove(this, &InteractableMultiplayer::onCollection);
  onClick.Add(this, &InteractableMultiplayer::onCollection);
  playerCam = Scenes().FindByTag(Constant::TAG::PLAYER_CAM);
}

void InteractableMultiplayer::onCollection() {
  if (!IsIntruder()) return;
  if (interactionBtn) interactionBtn->SetActive(false);
  // The exchange tests and sets in one step, so a second press, or a press on another box, starts
  // no second flight.
  if (!std::exchange(Constant::IsGiftBoxAlreadyCollected, true)) Start(Fly());
}

Routine InteractableMultiplayer::Fly() {
  GameManagerMultiplayer& match = *GameManagerMultiplayer::Instance;
  Constant::LogDesignEvent(
      fmt::format("Multiplayer:{}_GiftboxCollected:{}", ObjectID, Constant::GiftBoxLocationIndex[0]));
  if (objCol) objCol->SetEnabled(false);
  match.ObjectStolen();
  // Worked out before the lift begins, so it lies between the resting place and the camera as it
  // is now: with the box at x = 0 and the camera at x = 4, the box flies to x = 2.
  const Vec3 halfway = Lerp(mObject->Position(), playerCam->Position(), 0.5f);
  Tweens().MoveTo(*mObject, mObject->Position() + kUp * 0.5f, {.time = 0.5f});
  co_await Seconds(0.5f);
  Tweens().MoveTo(*mObject, halfway, {.time = 0.5f});
  // Goes to the others only, because this device has already called ObjectStolen above.
  CommonMethods::Call_RPC(*Object().Get<NetworkView>(), "ObjectCollected", RemoteCallTarget::Others);
  co_await Seconds(1);

  GiftBoxDetected(false);
  match.mLevelDataMultiplayer->HideGiftBoxes();
  mObject->SetActive(false);
  if (CentralVariables::Curr_Mission_State != Mission_State::Started) co_return;  // caught with it in the air
  if (AssistantText) AssistantText->text = "Now Escape from House.";
  match.mUIControllerMultiplayer->Caution->SetActive(true);
  AnimController& animation = *Avatars::Intruder()->mAnimController;
  animation.setAnim(AnimController::AnimState::DOUBLE_HANDED);
  animation.setHandAnim(true);
  SoundManager::Play(SoundEfect::CARD_COLLECTION);
  if (showLevelComplete) GameManager::Instance->mhud->ShowLevelWin();
}

void InteractableMultiplayer::ObjectCollected() {
  // Only the teacher's device acts on the message; on any other it is logged and dropped.
  if (CentralVariables::GAME_MODE != MP_MODE::Neighbor) return Log::Write("Dropped a theft by the teacher");
  Object().SetActive(false);
  GameManagerMultiplayer::Instance->ObjectStolen();
}

// The routine and the tween have to stop first: a Fly still under way would hide the box again,
// and a running tween would pull it from the position set here.
void InteractableMultiplayer::Restore() {
  StopRoutines();
  GiftBoxDetected(false);
  Tweens().Stop(*mObject);
  mObject->SetLocalPosition(Vec3(0));
  mObject->SetActive(true);
  Object().SetActive(true);
}

}  // namespace fm

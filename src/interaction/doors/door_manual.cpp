/*
 * Runs a door for the player, the teacher and the other player in a match. The player's press
 * comes through the interact button to `InterActDoor`, which rattles, closes or opens; the
 * teacher's trigger calls `OpenDoor` and `CloseDoor` directly; the other player's use only swings
 * the leaves. All of them share `isOpen`, and opening turns the leaves to angles that the side
 * triggers may have rewritten beforehand. A level's placeholder can also replace the lists that
 * run on opening.
 */
#include "interaction/doors/door_manual.h"

#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "interaction/doors/opposite_side_door_open.h"
#include "interaction/locks/padlock.h"
#include "interaction/surroundings.h"
#include "interaction/timed_switch.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/button.h"

namespace fm {

REGISTER_COMPONENT(DoorManual);
REGISTER_COMPONENT(DoorManualScript);

void DoorManual::Describe(Type<DoorManual>& type) {
  type.Field("doorOpenTime", &DoorManual::doorOpenTime).AtLeast(0);
  type.Field("doorCloseTime", &DoorManual::doorCloseTime).AtLeast(0);
  type.Field("isOpen", &DoorManual::isOpen);
  type.Field("isLocked", &DoorManual::isLocked);
  type.Field("isMainDoor", &DoorManual::isMainDoor);
  type.Field("isClosedDoor", &DoorManual::isClosedDoor);
  type.Field("trapPlacingPoint", &DoorManual::trapPlacingPoint);
  type.Field("doorPivot", &DoorManual::doorPivot);
  type.Field("doorPivot2", &DoorManual::doorPivot2);
  type.Field("doorOpeningValue", &DoorManual::doorOpeningValue);
  type.Field("door2OpeningValue", &DoorManual::door2OpeningValue);
  type.Field("LockOnDoor", &DoorManual::LockOnDoor);
  type.Field("IsLevelTrigger", &DoorManual::IsLevelTrigger);
  type.Field("objectsToEnableOnOpen", &DoorManual::objectsToEnableOnOpen);
  type.Field("timeForEnableObjectsOnOpen", &DoorManual::timeForEnableObjectsOnOpen);
  type.Field("objectsToDisableOnOpen", &DoorManual::objectsToDisableOnOpen);
  type.Field("timeForDisableObjectsOnOpen", &DoorManual::timeForDisableObjectsOnOpen);
  type.Field("objectsToEnableOnClose", &DoorManual::objectsToEnableOnClose);
  type.Field("timeForEnableObjectsOnClose", &DoorManual::timeForEnableObjectsOnClose);
  type.Field("objectsToDisableOnClose", &DoorManual::objectsToDisableOnClose);
  type.Field("timeForDisableObjectsOnClose", &DoorManual::timeForDisableObjectsOnClose);
  type.Action("SetLocked", &DoorManual::SetLocked);
  type.Action("CloseDoor", &DoorManual::CloseDoor);
  type.Action("InterActDoor", &DoorManual::InterActDoor);
}

void DoorManual::OnCheck() const {
  RequireDelays(objectsToEnableOnOpen, timeForEnableObjectsOnOpen, "timeForEnableObjectsOnOpen");
  RequireDelays(objectsToDisableOnOpen, timeForDisableObjectsOnOpen, "timeForDisableObjectsOnOpen");
  RequireDelays(objectsToEnableOnClose, timeForEnableObjectsOnClose, "timeForEnableObjectsOnClose");
  RequireDelays(objectsToDisableOnClose, timeForDisableObjectsOnClose, "timeForDisableObjectsOnClose");
}

void DoorManual::InterActDoor() {
  // A locked door stops here, before the other player is told, so a rattle stays local. The
  // teacher's path never looks at `isLocked`.
  if (isLocked) return Rattle();
  if (CentralVariables::GAME_TYPE == gType::multi) {
    // The message carries only the door's name, and `InterActDoorRemoteCall` toggles rather than
    // sets a state, so both sides must hold the same `isOpen` beforehand.
    if (ControlsAdapter* adapter = Surroundings::Hud().multiplayerControlAdapter)
      adapter->interactWithDoorLocal(Object().Name());
  }
  if (isOpen) return CloseDoor(false);
  // The open lists start here and not in `OpenDoor`, so the teacher's opening does not set them
  // off. The close lists are in `CloseDoor` and run whoever closes the door, the teacher included.
  SwitchAllAfter(*this, objectsToEnableOnOpen, timeForEnableObjectsOnOpen, true);
  SwitchAllAfter(*this, objectsToDisableOnOpen, timeForDisableObjectsOnOpen, false);
  OpenDoor(false, false);
}

void DoorManual::Rattle() {
  SoundManager::Play(SoundEfect::DOORSHAKESOUND);
  for (SceneObject* leaf : {doorPivot, doorPivot2}) {
    if (leaf) Tweens().ShakePosition(*leaf, {0, 0, 0.05f}, {.time = 0.5f, .local = true});
  }
}

void DoorManual::OpenDoor(bool /*openedWithKey*/, bool TeacherOpening) {
  if (!TeacherOpening) SoundManager::Play(isMainDoor ? SoundEfect::MAINDOOROPENSOUND : SoundEfect::OPEN_DOOR);
  isOpen = true;
  OpenDoorManually();
  // While the door stands open its side triggers are off, so that walking through does not rewrite
  // the opening angles. `CloseDoor` switches them on again for the next approach.
  SetSideTriggersEnabled(false);
}

void DoorManual::CloseDoor(bool TeacherOpening) {
  if (!TeacherOpening) SoundManager::Play(isMainDoor ? SoundEfect::MAINDOORCLOSESOUND : SoundEfect::CLOSE_DOOR);
  isOpen = false;
  CloseDoorManually();
  SwitchAllAfter(*this, objectsToEnableOnClose, timeForEnableObjectsOnClose, true);
  SwitchAllAfter(*this, objectsToDisableOnClose, timeForDisableObjectsOnClose, false);
  SetSideTriggersEnabled(true);
}

void DoorManual::OpenDoorManually() {
  if (doorPivot) Tweens().RotateTo(*doorPivot, doorOpeningValue, {.time = doorOpenTime, .local = true});
  if (doorPivot2) Tweens().RotateTo(*doorPivot2, door2OpeningValue, {.time = doorOpenTime, .local = true});
}

void DoorManual::CloseDoorManually() {
  for (SceneObject* leaf : {doorPivot, doorPivot2}) {
    if (!leaf) continue;
    // Closed is zero rotation and not a remembered pose, so a leaf has to be built shut at zero
    // under its parent.
    Tweens().RotateTo(*leaf, Vec3(0), {.time = doorCloseTime, .local = true});
    if (auto* collider = leaf->Get<Collider>()) collider->SetEnabled(true);
  }
}

// It leaves the side triggers as they are, unlike `OpenDoor` and `CloseDoor`.
void DoorManual::SwingSilently() {
  isOpen = !isOpen;
  if (isOpen) {
    OpenDoorManually();
  } else {
    CloseDoorManually();
  }
}

void DoorManual::SetSideTriggersEnabled(bool enabled) {
  for (OppositeSideDoorOpen* side : Object().GetAllInChildren<OppositeSideDoorOpen>()) {
    SetCollidersEnabled(side->Object(), enabled);
  }
}

void DoorManual::Toggle_PlayerDoorActivity(bool b) {
  MultiplayerUIController* match = Surroundings::MatchScreen();
  // In a match the button belongs to the match screen, otherwise to the HUD. Showing and binding
  // must use the same one.
  if (match) {
    match->Toggle_Interact_Btn(b);
  } else {
    Surroundings::Hud().Toggle_Interact_Btn(b);
  }
  Button* button = match ? match->DoorOpenCloseButton : Surroundings::Hud().interactButton;
  // The exchange stores `b` and yields the previous value, so a repeated call binds nothing twice:
  // true, true, false gives one Add and one Remove. Without a button it is not reached, and
  // `isDetected` keeps its value for a later call.
  if (!button || std::exchange(isDetected, b) == b) return;
  if (b) {
    button->onClick.Add(this, &DoorManual::InterActDoor);
  } else {
    button->onClick.Remove(this, &DoorManual::InterActDoor);
  }
}

void DoorManual::OnTriggerEntered(Collider& other) {
  if (Surroundings::IsAutomaticTeacher(other)) return OpenDoor(false, true);
  const auto* placeholder = other.Object().Get<DoorManual>();
  // A placeholder takes nothing itself, so when the two touch, only the real door copies.
  if (IsLevelTrigger || !placeholder || !placeholder->IsLevelTrigger) return;
  objectsToEnableOnOpen = placeholder->objectsToEnableOnOpen;
  timeForEnableObjectsOnOpen = placeholder->timeForEnableObjectsOnOpen;
  objectsToDisableOnOpen = placeholder->objectsToDisableOnOpen;
  timeForDisableObjectsOnOpen = placeholder->timeForDisableObjectsOnOpen;
  // Switched off once its lists are copied, so that it hands them over a single time.
  other.Object().SetActive(false);
}

void DoorManual::OnTriggerLeft(Collider& other) {
  if (Surroundings::IsAutomaticTeacher(other)) CloseDoor(true);
}

void DoorManualScript::CheckForTeacher(std::string_view tag) {
  // A toggle, not an opening: a door that is shut opens as she comes and shuts as she goes, while
  // one that already stands open does the reverse.
  if (tag == Constant::TAG::ENEMY && CentralVariables::GAME_TYPE == gType::single) SwingSilently();
}

void DoorManualScript::OnTriggerEntered(Collider& other) { CheckForTeacher(other.Object().Tag()); }

void DoorManualScript::OnTriggerLeft(Collider& other) { CheckForTeacher(other.Object().Tag()); }

}  // namespace fm

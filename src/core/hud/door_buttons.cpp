/*
 * Shows an open or a close button for one door at a time and passes the press on to that door.
 * ShowOpen and ShowClose remember the door, and Hide forgets it. Until the lesson on level 1 is
 * done, ShowOpen also stops the clock, and Press starts it again and records the lesson as learnt.
 */
#include "core/hud/door_buttons.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "interaction/doors/door_manual.h"
#include "platform/platform.h"

namespace fm {
namespace {

bool IsStillToBeTaught() { return Constant::CurrLevel == 1 && PreferenceManager::getDoorUnlockTutorial() == 0; }

}  // namespace

REGISTER_COMPONENT(DoorButtons);

void DoorButtons::Describe(Type<DoorButtons>& type) {
  type.Field("doorOpenButton", &DoorButtons::doorOpenButton).Required();
  type.Field("doorCloseButton", &DoorButtons::doorCloseButton).Required();
  type.Field("pointer", &DoorButtons::pointer).Required();
}

void DoorButtons::ShowButtons(bool open, bool close) {
  doorOpenButton->SetActive(open);
  doorCloseButton->SetActive(close);
}

void DoorButtons::ShowOpen(DoorManual* door) {
  currentDoor_ = door;
  ShowButtons(true, false);
  if (!IsStillToBeTaught()) return;
  Constant::LogDesignEvent("ForwardTutorial:End");
  Constant::LogDesignEvent("DoorTutorial:Start");
  GameManager::Instance->mhud->HideForwardTutorialScreen();
  pointer->SetActive(true);
  Clock().SetScale(0);
}

void DoorButtons::ShowClose(DoorManual* door) {
  currentDoor_ = door;
  ShowButtons(false, true);
}

void DoorButtons::Hide(const DoorManual* door) {
  // A door that is no longer current must not clear the buttons of the one that took its place.
  if (door == currentDoor_) {
    currentDoor_ = nullptr;
    ShowButtons(false, false);
  } else if (Constant::CurrLevel == 1) {
    doorCloseButton->SetActive(false);
  }
}

void DoorButtons::Press() {
  if (!currentDoor_) return;
  // The buttons go before the door acts, so that one it shows in answer is not hidden again.
  ShowButtons(false, false);
  currentDoor_->InterActDoor();
  if (!IsStillToBeTaught()) return;
  Constant::LogDesignEvent("DoorTutorial:End");
  pointer->SetActive(false);
  Clock().SetScale(1);
  PreferenceManager::setDoorUnlockTutorial(1);
}

}  // namespace fm

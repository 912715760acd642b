/*
 * Runs the teacher's choice of traps as a countdown that ends in the launch. Each ToggleButton
 * checks the limit, flips its own look and reports to TrapSelect, which keeps the count, the list
 * of choices and the matching object in GameManagerMultiplayer in step. When the time is up, or OK
 * has cut it short, Launch hands the list over.
 */
#include "multiplayer/screens/trap_select.h"

#include "multiplayer/match/game_manager_multiplayer.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(TrapSelect);
REGISTER_COMPONENT(ToggleButton);

void TrapSelect::Describe(Type<TrapSelect>& type) {
  type.Field("maxTrap", &TrapSelect::maxTrap).Within(1, kTraps);
  type.Field("counter", &TrapSelect::counter);
  type.Field("mtimerText", &TrapSelect::mtimerText).Required();
  type.Field("Hand", &TrapSelect::Hand).Required();
  type.Action("OKBtnPressed", &TrapSelect::OKBtnPressed);
}

void TrapSelect::onTrapSelected(int trapId, bool state) {
  mtraps.at(trapId) = state;
  counter += state ? 1 : -1;
  GameManagerMultiplayer::Instance->mtraps.at(trapId)->SetActive(state);
}

Routine TrapSelect::Launch() {
  while (mTimer > 0) {
    if (HideHand) Hand->SetActive(false);
    co_await Seconds(1);
    // OK sets mTimer to 0 during the wait, so the decrement gives -1; the max keeps the text at 0.
    mtimerText->text = std::to_string(std::max(--mTimer, 0));
  }
  co_await Seconds(1);
  Object().SetActive(false);
  GameManagerMultiplayer::Instance->launchControls();
  GameManagerMultiplayer::Instance->SpawnTraps(mtraps);
}

void ToggleButton::Describe(Type<ToggleButton>& type) {
  type.Field("id", &ToggleButton::id).Within(0, TrapSelect::kTraps - 1);
  type.Field("enableState", &ToggleButton::enableState).Required();
  type.Field("disableState", &ToggleButton::disableState).Required();
  type.Field("mTrapSelect", &ToggleButton::mTrapSelect).Required();
  type.Action("onTap", &ToggleButton::onTap);
}

void ToggleButton::onTap() {
  // With maxTrap at 3 and three chosen, a tap on a fourth is ignored, but a chosen one can still
  // be put back.
  if (!state && mTrapSelect->counter == mTrapSelect->maxTrap) return;
  mTrapSelect->HideHand = true;
  state = !state;
  enableState->SetActive(state);
  disableState->SetActive(!state);
  mTrapSelect->onTrapSelected(id, state);
}

}  // namespace fm

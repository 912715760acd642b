/*
 * Starts and stops the player's run from a button and moves a stamina bar on the fixed step.
 * Outside a match the run goes to the movement controller, in a match to the networked avatar's
 * adapter. An emptied bar releases the button by itself through onUp, the same path as lifting the
 * finger.
 */
#include "characters/player/sprint.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

// Of the bar, each fixed step.
constexpr float kDrain = 0.007f;
// A full bar is empty after 143 draining steps, and an empty one is full after 200.
constexpr float kRefill = 0.005f;
/// The bar answers this many steps late.
constexpr int kLateSteps = 10;

bool IsInMatch() { return CentralVariables::GAME_TYPE == gType::multi; }

}  // namespace

REGISTER_COMPONENT(Sprint);

void Sprint::Describe(Type<Sprint>& type) {
  type.Field("controller", &Sprint::controller);
  type.Field("eneryFiller", &Sprint::eneryFiller);
  type.Field("onSprint", &Sprint::onSprint);
  type.Field("isSprintTutorial", &Sprint::isSprintTutorial);
  type.Action("onDown", &Sprint::onDown);
  type.Action("onUp", &Sprint::onUp);
  type.Action("DisableTutorial", &Sprint::DisableTutorial);
}

void Sprint::OnStarted() {
  GameManager& hub = *GameManager::Instance;
  if (!controller && hub.playerController) controller = hub.playerController->movementController;
  if (controller) controller->isSprint = false;
  if (IsInMatch() && !hub.multiplayerControlerAdpter) hub.multiplayerControlerAdpter = Scenes().Find<ControlsAdapter>();
}

void Sprint::onDown() {
  // A press also sets game time running again if it was stopped or slowed.
  Clock().SetScale(1);
  if (isSprintTutorial) {
    Object().Child(0).SetActive(false);
    Object().Child(0).SetActive(true);
    return;
  }
  if (!IsInMatch()) DisableTutorial();
  // On an empty bar the press starts nothing, and isHeld_ stays false.
  if (eneryFiller->fill <= 0) return;
  SoundTheRun(true);
  SprintStart();
}

void Sprint::onUp() {
  if (isSprintTutorial) return;
  SoundTheRun(false);
  SprintEnd();
}

void Sprint::SoundTheRun(bool isOn) {
  if (isOn) {
    SoundManager::Play(SoundManager::SoundEfect::RUNNING);
  } else if (SoundManager::instance) {
    SoundManager::instance->StopSound(SoundManager::SoundEfect::RUNNING);
  }
  if (auto* breath = Object().Get<AudioSource>()) breath->SetEnabled(isOn);
}

// A button that vanishes under the finger must not leave him running.
void Sprint::OnDisabled() {
  // onUp goes through the hub, which must therefore still exist, as it may not when a scene is
  // torn down.
  if (isHeld_ && GameManager::Instance) onUp();
}

void Sprint::SprintStart() {
  isHeld_ = true;
  if (!IsInMatch()) return controller->SprintStart();
  if (ControlsAdapter* avatar = GameManager::Instance->multiplayerControlerAdpter) avatar->SprintStart();
}

void Sprint::SprintEnd() {
  isHeld_ = false;
  // Without a controller the release falls through to the avatar, if there is one.
  if (!IsInMatch() && controller) return controller->SprintEnd();
  if (ControlsAdapter* avatar = GameManager::Instance->multiplayerControlerAdpter) avatar->SprintEnd();
}

void Sprint::DisableTutorial() { GameManager::Instance->mhud->HideRunTutorial(); }

void Sprint::OnFixedStep() {
  // Each step shifts in one bit: 1 to move the bar, 0 to hold it. The bit is read ten steps later,
  // so the bar stands still for the first ten steps, and setting onSprint takes ten steps to show.
  // Whether the bar drains or fills is decided by the sprint at the time of reading.
  dueSteps_ = dueSteps_ << 1 | (onSprint ? 0 : 1);
  if (eneryFiller && (dueSteps_ >> kLateSteps & 1) != 0) ChangeStamina();
}

void Sprint::ChangeStamina() {
  eneryFiller->fill = Clamp01(eneryFiller->fill + (IsSprinting() ? -kDrain : kRefill));
  // The clamp makes an exact test work: 0.005 less 0.007 becomes 0, not -0.002.
  if (eneryFiller->fill != 0) return;
  // Cleared here as well, because onUp returns at once on the tutorial's button.
  if (controller) controller->isSprint = false;
  onUp();
}

// In a match the avatar runs on a controller of its own, so the button's hold stands for it.
bool Sprint::IsSprinting() const { return IsInMatch() || !controller ? isHeld_ : controller->isSprint; }

}  // namespace fm

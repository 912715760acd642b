/*
 * Small scene components that react to visibility, enabling and triggers to move tutorials along.
 * ActionOnBecameVisible is the shared base: it filters out leaving the view, then calls
 * PerformAction, which subclasses override. The panel and the radar both set the one global clock
 * scale.
 */
#include "core/tutorials/step_scripts.h"

#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(ActionAfterRotateTutorial);
REGISTER_COMPONENT(TutorialPanel);
REGISTER_COMPONENT(RadarTutorial);
REGISTER_COMPONENT(ActionOnBecameVisible);

void ActionOnBecameVisible::Describe(Type<ActionOnBecameVisible>& type) {
  type.Field("shouldEnableTarget", &ActionOnBecameVisible::shouldEnableTarget);
  type.Field("target", &ActionOnBecameVisible::target);
}

void ActionOnBecameVisible::OnViewChanged(bool inView) {
  if (!inView) return;
  if (shouldEnableTarget) Start(ShowTarget());
  PerformAction();
}

Routine ActionOnBecameVisible::ShowTarget() const {
  // Delays the switch until the frame ends, after PerformAction has run.
  co_await EndOfFrame();
  if (target) target->SetActive(true);
}

void ActionAfterRotateTutorial::PerformAction() {
  // Only the log entry is limited to once; hiding the screen and resuming movement repeat at each
  // sighting.
  if (!std::exchange(logSent_, true)) Constant::LogDesignEvent("RotateTutorial:End");
  GameManager::Instance->mhud->HideRotateTutorialScreen();
  GameManager::Instance->playerController->ResumePlayerMovement();
}

void TutorialPanel::OnEnabled() { Clock().SetScale(0); }
// Restores normal speed, not the scale that was set before.
void TutorialPanel::OnDisabled() { Clock().SetScale(1); }

void RadarTutorial::OnTriggerEntered(Collider& other) {
  if (other.Object().HasTag(Constant::TAG::PLAYER)) Object().SetActive(false);
}

void RadarTutorial::OnTriggerLeft(Collider& /*other*/) { Clock().SetScale(1); }

}  // namespace fm

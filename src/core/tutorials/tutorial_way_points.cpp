/*
 * Moves the tutorial on from points in the scene, either after a delay from the start or when the
 * player walks in. Both paths log, switch objects and ask TutorialsHandler to start a step, but
 * only walking in can complete the current step, hide the panels and deactivate the point.
 * EnergyTutorialPoint adds an energy change ahead of the walking-in path.
 */
#include "core/tutorials/tutorial_way_points.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "core/utility/object_lists.h"
#include "front_end/energy/energy_manager.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(TutorialWayPoints);

void TutorialWayPoints::Describe(Type<TutorialWayPoints>& type) {
  type.Field("tutorialToStart", &TutorialWayPoints::tutorialToStart);
  type.Field("CompleteTutorial", &TutorialWayPoints::CompleteTutorial);
  type.Field("useTrigger", &TutorialWayPoints::useTrigger);
  type.Field("startEvent", &TutorialWayPoints::startEvent);
  type.Field("checkPrefsBeforeStart", &TutorialWayPoints::checkPrefsBeforeStart);
  type.Field("hideInstructionPanels", &TutorialWayPoints::hideInstructionPanels);
  type.Field("waitBeforeTriggerEvent", &TutorialWayPoints::waitBeforeTriggerEvent).AtLeast(0);
  type.Field("eventToLog", &TutorialWayPoints::eventToLog);
  type.Field("objectsToEnable", &TutorialWayPoints::objectsToEnable);
  type.Field("objectsToDisable", &TutorialWayPoints::objectsToDisable);
  type.Action("TutorialPointTriggerEvent", &TutorialWayPoints::TutorialPointTriggerEvent);
}

void TutorialWayPoints::OnStarted() {
  if (startEvent) Schedule(&TutorialWayPoints::StartEvent, waitBeforeTriggerEvent);
}

void TutorialWayPoints::OnTriggerEntered(Collider& other) {
  Log::Write("On Tr");
  if (useTrigger && other.Object().HasTag(Constant::TAG::PLAYER)) {
    // The pointer names a virtual method, so an EnergyTutorialPoint runs its own override.
    Schedule(&TutorialWayPoints::TutorialPointTriggerEvent, waitBeforeTriggerEvent);
  }
}

// Leaves the object active, so a later walk-in can still trigger the point.
void TutorialWayPoints::StartEvent() {
  LogEvent();
  StartStep();
  SwitchObjects();
}

void TutorialWayPoints::TutorialPointTriggerEvent() {
  // A second entry during the delay would complete the very step that the first has started.
  CancelCall(&TutorialWayPoints::TutorialPointTriggerEvent);
  SwitchObjects();
  LogEvent();
  // Must precede StartStep, or it would complete the step just started instead of the previous
  // one.
  if (CompleteTutorial && TutorialsHandler::instance) TutorialsHandler::instance->CompleteCurrentTutorial();
  if (hideInstructionPanels) GameManager::Instance->mhud->HideInstructionPanels();
  StartStep();
  Object().SetActive(false);
}

void TutorialWayPoints::LogEvent() {
  // Taking the text out empties the field, so whichever event comes second logs nothing.
  if (!eventToLog.empty()) Constant::LogDesignEvent(std::exchange(eventToLog, {}));
}

void TutorialWayPoints::StartStep() const {
  // Skips the start alone; the callers' logging and object switching still happen.
  if (checkPrefsBeforeStart && PreferenceManager::IsGivenTutorialPerformed(tutorialToStart)) return;
  if (TutorialsHandler::instance) TutorialsHandler::instance->StartTutorial(tutorialToStart);
}

void TutorialWayPoints::SwitchObjects() const {
  SetAllActive(objectsToEnable, true);
  // Disabling comes last, so an object in both lists ends up inactive.
  SetAllActive(objectsToDisable, false);
}

REGISTER_COMPONENT(EnergyTutorialPoint);

void EnergyTutorialPoint::Describe(Type<EnergyTutorialPoint>& type) {
  type.Base<TutorialWayPoints>();
  type.Field("energyToAssign", &EnergyTutorialPoint::energyToAssign);
}

void EnergyTutorialPoint::TutorialPointTriggerEvent() {
  // Set before the base call so that the step starts with the new energy already in place.
  EnergyManager::Instance->SetEnergy(energyToAssign);
  TutorialWayPoints::TutorialPointTriggerEvent();
}

}  // namespace fm

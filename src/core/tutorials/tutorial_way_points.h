#pragma once

#include "core/tutorials/tutorial_type.h"
#include "platform/scene/component.h"

namespace fm {

/// Drives the tutorial when the player walks in, or some time after its object is first shown. Once the tutorial is
/// over it still logs and switches its objects.
class TutorialWayPoints : public Component {
 public:
  static void Describe(Type<TutorialWayPoints>& type);

  /// What walking in does. It switches the way point off, so it happens once.
  virtual void TutorialPointTriggerEvent();

  void OnStarted() override;
  void OnTriggerEntered(Collider& other) override;

  TutorialType tutorialToStart = TutorialType::NONE;
  /// Walking in completes the current step first.
  bool CompleteTutorial = false;
  bool useTrigger = true;
  bool startEvent = false;
  /// A step that is stored as done is not started.
  bool checkPrefsBeforeStart = false;
  bool hideInstructionPanels = false;
  float waitBeforeTriggerEvent = 0;  // seconds, for both events
  /// A design event, logged once.
  std::string eventToLog;
  std::vector<Ref<SceneObject>> objectsToEnable;
  std::vector<Ref<SceneObject>> objectsToDisable;

 private:
  void StartEvent();
  void LogEvent();
  void StartStep() const;
  void SwitchObjects() const;
};

/// Drains the player's energy before its step starts.
class EnergyTutorialPoint : public TutorialWayPoints {
 public:
  static void Describe(Type<EnergyTutorialPoint>& type);
  void TutorialPointTriggerEvent() override;

  float energyToAssign = 14;
};

}  // namespace fm

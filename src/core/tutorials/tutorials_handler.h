#pragma once

#include "core/hud/hud_elements.h"
#include "core/tutorials/tutorial_type.h"
#include "platform/scene/component.h"

namespace fm {

/// One step of a tutorial.
struct Tutorial {
  static void Describe(Type<Tutorial>& type);

  TutorialType tutorialType = TutorialType::NONE;
  std::string tutorialText;
  InstructionMode instructionMode = InstructionMode::INSTRUCTION_MESSAGE;
  /// Shown while the step runs.
  std::vector<Ref<SceneObject>> tutorialObjects;
  std::vector<HUDElementsID> hudElementsToShow;
  std::vector<HUDElementsID> hudElementsToFocus;
  /// The view is turned to it, and the look pad is hidden.
  Ref<SceneObject> objectToLookAt;
  /// Design events, each logged once.
  std::string startLog, completionLog;
  /// Only a step that is not completed can start.
  bool isCompleted = false;
  bool hideObjectsOnCompletion = true;
  bool stopPlayerMovement = false;
  bool stopPlayerRotation = false;
  /// Completing it counts as having played the level's tutorial variation.
  bool isLevelMarkTutorial = false;
};

/// Runs a level's tutorial steps and holds the teacher back meanwhile. Its callers decide which step follows which.
class TutorialsHandler : public Component {
 public:
  static void Describe(Type<TutorialsHandler>& type);
  /// Empty in a level without a tutorial, and once the tutorial is over.
  static inline Ref<TutorialsHandler>& instance = LaunchState<Ref<TutorialsHandler>>();
  /// The current step; `NONE` when there is no handler.
  static TutorialType Current() { return instance ? instance->currentTutorial : TutorialType::NONE; }

  /// Starts the first open step of that type.
  void StartTutorial(TutorialType type);
  /// A completed step stays current until another starts.
  void CompleteTutorial(TutorialType type);
  void CompleteCurrentTutorial() { CompleteTutorial(currentTutorial); }
  /// Completes the current step and starts the next.
  void MoveOnTo(TutorialType next);
  /// Ends the whole tutorial, and destroys the handler's object.
  void CompleteCurrentTutorials();
  void NullifyTutorial() { currentTutorial = TutorialType::NONE; }
  bool CurrentTutorialIs(TutorialType type) const { return currentTutorial == type; }

  // The fixed chains, called by whatever a step teaches.
  void HintTutorialStartHandling();
  void CameraTutorialHandling() { MoveOnTo(TutorialType::FOOTSTEP_TUTORIAL); }
  void HandlePostPurchaseTutorial();
  void EnergyTutorialCompletionHandling();
  void EnergyStoreTutorialHandling();
  void LockPickTutorialCompletionHandling();

  void OnCreated() override;

  /// The tutorial's overlay, which other screens hide while they are up. May be empty.
  Ref<SceneObject> tutorialsHUD;
  TutorialType startingTutorial = TutorialType::MOVEMENT_TUTORIAL;
  std::vector<Tutorial> tutorials;
  TutorialType currentTutorial = TutorialType::NONE;
  float rotationSpeed = 5;  // of the turn to `objectToLookAt`

 private:
  void DirectView(const Tutorial& step);
  Routine TurnView(Ref<SceneObject> pivot, Quat target) const;

  Tutorial* running_ = nullptr;
};

}  // namespace fm

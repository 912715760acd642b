#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class MovementController;

/// The sprint button and its stamina bar, which drains while the player's sprint is on and fills while it is not.
class Sprint : public Component {
 public:
  static void Describe(Type<Sprint>& type);

  void onDown();
  void onUp();
  void SprintStart();
  void SprintEnd();
  void DisableTutorial();

  void OnStarted() override;
  void OnFixedStep() override;
  void OnDisabled() override;

  /// The hub's, unless content names one.
  Ref<MovementController> controller;
  /// Its fill is the stamina.
  Ref<Image> eneryFiller;
  /// Holds the bar where it is.
  bool onSprint = false;
  /// The tutorial's copy of the button, which only replays its first child.
  bool isSprintTutorial = false;

 private:
  /// The bar drains while this holds.
  bool IsSprinting() const;
  void SoundTheRun(bool isOn);
  void ChangeStamina();

  unsigned dueSteps_ = 0;  // a bit for each recent step whose change of stamina is still to come
  bool isHeld_ = false;
};

}  // namespace fm

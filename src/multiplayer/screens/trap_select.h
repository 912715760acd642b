#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// Lets the teacher choose her traps against the clock, and then launches the match.
class TrapSelect : public Component {
 public:
  static void Describe(Type<TrapSelect>& type);

  void onTrapSelected(int trapId, bool state);
  void OKBtnPressed() { mTimer = 0; }

  void OnStarted() override { Start(Launch()); }

  static constexpr int kTraps = 10;
  int maxTrap = 3;
  int counter = 0;
  Ref<Text> mtimerText;
  /// Points at the buttons until one has been tapped.
  Ref<SceneObject> Hand;
  bool HideHand = false;

 private:
  Routine Launch();

  int mTimer = 15;  // seconds left
  std::vector<bool> mtraps = std::vector<bool>(kTraps);
};

/// One trap's button on that screen.
class ToggleButton : public Component {
 public:
  static void Describe(Type<ToggleButton>& type);
  void onTap();

  int id = 0;
  bool state = false;
  Ref<SceneObject> enableState, disableState;
  Ref<TrapSelect> mTrapSelect;
};

}  // namespace fm

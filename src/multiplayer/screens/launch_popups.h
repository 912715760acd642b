#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// Tells the player his role, and launches the match after ten seconds.
class GameModePopup : public Component {
 public:
  static void Describe(Type<GameModePopup>& type);
  void OnEnabled() override;

  Ref<SceneObject> theifPanel, NeighborPanel;
  Ref<Text> timerText;

 private:
  Routine Launch();
};

/// Shows the objective, and launches the match after a quarter of a minute.
class ObjectivePopUp : public Component {
 public:
  static void Describe(Type<ObjectivePopUp>& type);
  void OnStarted() override;

  Ref<Text> mtimerText;
  /// The objective is added to what it says.
  Ref<Text> objective;

 private:
  Routine Launch();
};

}  // namespace fm

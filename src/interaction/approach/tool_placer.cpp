#include "core/state/constant.h"
#include "interaction/approach/interactable.h"
#include "interaction/approach/swing.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"

namespace fm {

/// Shows `mObject`, a tool that the player puts down. Content shows and binds its button.
class ToolPlacer : public Interactable {
 public:
  static void Describe(Type<ToolPlacer>& type) {
    type.Base<Interactable>();
    type.Field("dependencyID", &ToolPlacer::dependencyID);
  }

  void OnCheck() const override {
    Interactable::OnCheck();
    Require(mObject, "mObject, the tool to show, is missing");
  }

  /// From 0 on, placing also removes the whole prompt.
  int dependencyID = -1;

 private:
  void OnPlayerCameraEnter(SceneObject& /*camera*/) override {}

  void OnInteraction() override {
    Interactable::OnInteraction();
    if (dependencyID >= 0) ShowButtonAncestor(2, false);
    PlaceTool();
  }

  void PlaceTool() {
    if (Constant::CurrEP == 1 && Constant::CurrLevel == 1) {
      Constant::LogDesignEvent("PlacerTutorial:End");
      TurnView(*Surroundings::PlayerCamera().Parent(), mObject->Position(), 180);
    }
    mObject->SetActive(true);
  }
};
REGISTER_COMPONENT(ToolPlacer);

/// Its button comes and goes, and does nothing of its own.
class ControlTerminal : public Interactable {
  void OnInteraction() override {}
};
REGISTER_COMPONENT(ControlTerminal);

class FreeCat : public ControlTerminal {};
REGISTER_COMPONENT(FreeCat);

}  // namespace fm

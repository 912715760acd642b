/*
 * Shows one button while the player touches a tagged trigger, and lets scene actions open a panel
 * that stops game time. The two jobs share no state.
 */
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// On the player: shows a button while he is in a hiding zone, and holds the game for a tutorial panel.
class PlayerCheck : public Component {
 public:
  static void Describe(Type<PlayerCheck>& type) {
    type.Field("hideBtn", &PlayerCheck::hideBtn).Required();
    type.Field("TutorialPanel", &PlayerCheck::TutorialPanel);
    type.Action("ShowTutorialPanel", &PlayerCheck::ShowTutorialPanel);
    type.Action("HideTutorialPanel", &PlayerCheck::HideTutorialPanel);
  }

  void ShowTutorialPanel() { SetPanelShown(true); }
  void HideTutorialPanel() { SetPanelShown(false); }

  // Hidden at the start, so the button first appears on entering a zone.
  void OnStarted() override { hideBtn->SetActive(false); }

  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag(Constant::TAG::HIDE_COl)) return;
    hideBtn->SetActive(true);
    const Vec3 place = other.Object().Position();
    Log::Write(fmt::format("Hiding position is ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z));
  }

  void OnTriggerLeft(Collider& other) override {
    // Zones are not counted: the button follows the latest entry or exit.
    if (other.HasTag(Constant::TAG::HIDE_COl)) hideBtn->SetActive(false);
  }

  Ref<SceneObject> hideBtn;
  Ref<SceneObject> TutorialPanel;

 private:
  void SetPanelShown(bool shown) {
    // Scale 0 stops game time while the panel is up. Closing sets it to 1, not to the scale that
    // held before.
    Clock().SetScale(shown ? 0 : 1);
    TutorialPanel->SetActive(shown);
  }
};

REGISTER_COMPONENT(PlayerCheck);

}  // namespace fm

#include "core/hud/hud.h"
#include "interaction/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace fm {

/// Goes on the canvas of an object's own button, which lies over the HUD's interact button. The canvas shows while the
/// button does, that is while the player's camera is in the zone, and the HUD's controls are up. `target` marks what
/// the button is for.
class ButtonPrompt : public Component {
 public:
  static void Describe(Type<ButtonPrompt>& type) {
    type.Field("button", &ButtonPrompt::button).Required();
    type.Field("zone", &ButtonPrompt::zone).Required();
    type.Field("target", &ButtonPrompt::target).Required();
    type.Field("label", &ButtonPrompt::label).Required();
    type.Field("text", &ButtonPrompt::text);
  }

  void OnCheck() const override { Require(Object().Get<Canvas>(), "ButtonPrompt needs a Canvas beside it"); }

  void OnCreated() override { canvas_ = Object().Get<Canvas>(); }

  void OnFrame() override {
    // A spent target must not hide what it has uncovered.
    target->SetActive(zone->IsEnabled());
    canvas_->SetEnabled(zone->IsEnabled() && button->IsActive() && Surroundings::Hud().HUDITems->IsActive());
    if (canvas_->IsEnabled()) label->text = text;
  }

  void OnDisabled() override {
    if (target) target->SetActive(false);
  }

  Ref<SceneObject> button;
  Ref<Collider> zone;
  /// What the look is to hit, below the zone's object. It is there for as long as the zone is.
  Ref<SceneObject> target;
  Ref<Text> label;
  /// What a press does.
  std::string text;

 private:
  Ref<Canvas> canvas_;
};
REGISTER_COMPONENT(ButtonPrompt);

}  // namespace fm

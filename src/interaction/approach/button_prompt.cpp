#include <algorithm>
#include <vector>

#include "characters/player/player_controller.h"
#include "core/hud/hud.h"
#include "interaction/surroundings.h"
#include "interaction/view/interaction_with_view.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace fm {

/// Goes on the canvas of an object's own button, which lies beside the HUD's interact button. The canvas shows while
/// the button does, that is while the player's camera is in the zone, and the HUD's controls are up. `target` marks
/// what the button is for.
///
/// Zones may overlap, so that several own buttons show at once. They then stand in a row, the first beside the interact
/// button and each later one further in: first the one whose object is under view, then the others in the order in
/// which they came. Only the first shows its caption, for the space between the crosshair and the buttons holds one,
/// and only the first answers to the button's keys, so that both say what the player is looking at. When one goes,
/// those after it close up.
class ButtonPrompt : public Component {
 public:
  static void Describe(Type<ButtonPrompt>& type) {
    type.Field("button", &ButtonPrompt::button).Required();
    type.Field("zone", &ButtonPrompt::zone).Required();
    type.Field("target", &ButtonPrompt::target).Required();
    type.Field("label", &ButtonPrompt::label).Required();
    type.Field("plate", &ButtonPrompt::plate).Required();
    type.Field("text", &ButtonPrompt::text);
  }

  void OnCheck() const override {
    Require(Object().Get<Canvas>(), "ButtonPrompt needs a Canvas beside it");
    Require(button->Get<Button>(), "ButtonPrompt's button needs a Button");
  }

  void OnCreated() override {
    canvas_ = Object().Get<Canvas>();
    buttonHome_ = button->LocalPosition();
    keys_ = button->Get<Button>()->keys;
  }

  void OnFrame() override {
    // A spent target must not hide what it has uncovered.
    target->SetActive(zone->IsEnabled());
    const bool shows = zone->IsEnabled() && button->IsActive() && Surroundings::Hud().HUDITems->IsActive();
    canvas_->SetEnabled(shows);
    if (shows) label->text = text;
    Queue(shows);
  }

  /// After every prompt has said in its frame call whether it shows, so that the row is the one that is drawn.
  void OnAfterFrame() override {
    if (std::ranges::find(Shown(), this, &Ref<ButtonPrompt>::Get) == Shown().end()) return;
    const std::vector<ButtonPrompt*> row = Row();
    const auto place = std::ranges::find(row, this);
    if (place == row.end()) return;
    const auto slot = static_cast<float>(place - row.begin());
    button->SetLocalPosition(buttonHome_ - Vec3(kButtonStep * slot, 0, 0));
    plate->SetActive(place == row.begin());
    button->Get<Button>()->keys = place == row.begin() ? keys_ : std::vector<Key>{};
  }

  void OnDisabled() override {
    if (target) target->SetActive(false);
    Queue(false);
  }

  Ref<SceneObject> button;
  Ref<Collider> zone;
  /// What the look is to hit, below the zone's object. It is there for as long as the zone is.
  Ref<SceneObject> target;
  Ref<Text> label;
  /// The caption's backing, which holds `label`.
  Ref<SceneObject> plate;
  /// What a press does.
  std::string text;

 private:
  /// Canvas units between neighbours in the row: a button's width and a gap.
  static constexpr float kButtonStep = 136;

  /// The prompts that show, in the order in which they came.
  static std::vector<Ref<ButtonPrompt>>& Shown() {
    static std::vector<Ref<ButtonPrompt>> shown;
    return shown;
  }

  /// The prompts that show, in the row's order.
  static std::vector<ButtonPrompt*> Row() {
    std::vector<ButtonPrompt*> row;
    for (const Ref<ButtonPrompt>& prompt : Shown()) {
      if (prompt) row.push_back(prompt.Get());
    }
    const InteractionWithView* view = Surroundings::Player()._interactionWithView.Get();
    const SceneObject* seen = view ? view->objectUnderView.Get() : nullptr;
    if (seen)
      std::ranges::stable_partition(
          row, [seen](const ButtonPrompt* prompt) { return seen->IsInside(prompt->zone->Object()); });
    return row;
  }

  void Queue(bool shows) {
    std::vector<Ref<ButtonPrompt>>& shown = Shown();
    std::erase_if(shown, [&](const Ref<ButtonPrompt>& prompt) { return !prompt || (!shows && prompt.Get() == this); });
    if (shows && std::ranges::find(shown, this, &Ref<ButtonPrompt>::Get) == shown.end()) shown.emplace_back(this);
  }

  Ref<Canvas> canvas_;
  Vec3 buttonHome_{0};
  std::vector<Key> keys_;
};
REGISTER_COMPONENT(ButtonPrompt);

}  // namespace fm

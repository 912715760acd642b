/*
 * Two kinds of wall switch, which share one helper that flips their state, their lamps and their
 * panel together. Each keeps its own `isOn` and exposes its toggle as a named action.
 */
#include "core/utility/object_lists.h"
#include "interaction/approach/button_zone.h"
#include "interaction/approach/swing.h"
#include "platform/platform.h"

namespace fm {

namespace {

// The state flips first, and the lamps and the panel follow the new value: from false, the lamps
// go on and the panel swings to -38; the next call turns them off and swings it to 30. Nothing
// here applies `isOn` at the start, so its initial value has to match how the lamps are placed in
// the level.
void Toggle(bool& isOn, SceneObject& panel, const std::vector<Ref<SceneObject>>& lamps) {
  isOn = !isOn;
  SetAllActive(lamps, isOn);
  Swing(panel, {isOn ? -38 : 30, 0, 0});
}

}  // namespace

/// A wall switch that shows its own button. It grants no key.
class LightInteraction : public Collectable {
 public:
  static void Describe(Type<LightInteraction>& type) {
    type.Base<Collectable>();
    type.Field("lights", &LightInteraction::lights).Required();
    type.Field("panel", &LightInteraction::panel).Required();
    type.Field("isOn", &LightInteraction::isOn);
    type.Action("lightOnOff", &LightInteraction::lightOnOff);
  }

  void lightOnOff() { Toggle(isOn, *panel, {lights}); }

  void onCollection() override {
    if (interactionBtn) interactionBtn->SetActive(false);
  }

  Ref<SceneObject> lights, panel;
  bool isOn = false;
};
REGISTER_COMPONENT(LightInteraction);

/// A wall switch for two lamps, which anything may call.
class LightOnOFF : public Component {
 public:
  static void Describe(Type<LightOnOFF>& type) {
    type.Field("pointLight", &LightOnOFF::pointLight).Required();
    type.Field("pointLight2", &LightOnOFF::pointLight2);
    type.Field("panel", &LightOnOFF::panel).Required();
    type.Field("isOn", &LightOnOFF::isOn);
    type.Action("LightOnOff", &LightOnOFF::LightOnOff);
  }

  void LightOnOff() { Toggle(isOn, *panel, {pointLight, pointLight2}); }

  Ref<SceneObject> pointLight, pointLight2, panel;
  bool isOn = false;
};
REGISTER_COMPONENT(LightOnOFF);

}  // namespace fm

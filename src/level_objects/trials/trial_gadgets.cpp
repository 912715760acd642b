/*
 * Small scene gadgets for trying out interface and animation. DetectPinObject finds the HUD by its
 * tag as it starts, then has TestHud show or hide its button as a pin object enters or leaves.
 * TestDial and LoadTestPanel work on their own.
 */
#include "level_objects/trials/trial_gadgets.h"

#include "core/state/constant.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {

REGISTER_COMPONENT(TestHud);
REGISTER_COMPONENT(DetectPinObject);
REGISTER_COMPONENT(TestDial);
REGISTER_COMPONENT(LoadTestPanel);

void TestHud::Describe(Type<TestHud>& type) {
  type.Field("interactionBtn", &TestHud::interactionBtn).Required();
  type.Field("filledImage", &TestHud::filledImage).Required();
  type.Action("ImageFilling", &TestHud::ImageFilling);
}

Routine TestHud::Drain() {
  // Takes 0.01 off per wait of 0.01 s, so a full bar needs about 100 steps, or at least a second.
  // The small threshold absorbs rounding, and max keeps the fill from going below 0.
  while (filledImage->fill > 0.001f) {
    filledImage->fill = std::max(filledImage->fill - 0.01f, 0.0f);
    co_await Seconds(0.01f);
  }
}

void DetectPinObject::Describe(Type<DetectPinObject>& type) {
  type.Action("PlacePinObject", &DetectPinObject::PlacePinObject);
}

void DetectPinObject::OnStarted() { HudObject = Ref(Scenes().FindByTag(Constant::TAG::HUD))->Get<TestHud>(); }

void DetectPinObject::OnTriggerEntered(Collider& other) {
  if (other.HasTag("pinObject")) HudObject->ShowInteractionBtn();
}

void DetectPinObject::OnTriggerLeft(Collider& other) {
  if (other.HasTag("pinObject")) HudObject->HideInteractionBtn();
}

void TestDial::Describe(Type<TestDial>& type) {
  type.Field("speed", &TestDial::speed);
  type.Field("direction", &TestDial::direction);
  type.Field("anim", &TestDial::anim).Required();
}

void TestDial::OnFrame() {
  time += Clock().Delta() * direction * speed;
  if (direction > 0 && time > 1) time = 0;
  // Winding back from 0, the first frame falls below 0 and wraps to 1, so the state plays from its
  // end.
  if (direction < 0 && time <= 0) time = 1;
  anim->Play("Dial", 0, time);
}

void LoadTestPanel::Describe(Type<LoadTestPanel>& type) {
  type.Field("panel", &LoadTestPanel::panel).Required();
  type.Action("InstantaitePanel", &LoadTestPanel::InstantaitePanel);
}

void LoadTestPanel::InstantaitePanel() { Scenes().Spawn(panel); }

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Animator;
class Image;

/// A sketch of a HUD: one button, and a bar that runs down.
class TestHud : public Component {
 public:
  static void Describe(Type<TestHud>& type);
  void ShowInteractionBtn() { interactionBtn->SetActive(true); }
  void HideInteractionBtn() { interactionBtn->SetActive(false); }
  void ImageFilling() { Start(Drain()); }

  Ref<SceneObject> interactionBtn;
  Ref<Image> filledImage;

 private:
  Routine Drain();
};

/// Shows that HUD's button while an object tagged "pinObject" is in its trigger.
class DetectPinObject : public Component {
 public:
  static void Describe(Type<DetectPinObject>& type);
  void PlacePinObject() { Object().SetActive(false); }

  void OnStarted() override;
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

 private:
  Ref<TestHud> HudObject;
};

/// Winds the animator's state "Dial" round and round, either way.
class TestDial : public Component {
 public:
  static void Describe(Type<TestDial>& type);
  void OnFrame() override;

  float speed = 1;  // turns a second
  float direction = 1;
  Ref<Animator> anim;

 private:
  float time = 0;  // 0..1
};

class LoadTestPanel : public Component {
 public:
  static void Describe(Type<LoadTestPanel>& type);
  void InstantaitePanel();

  Template panel;
};

}  // namespace fm

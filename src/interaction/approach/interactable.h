#pragma once

#include "platform/scene/component.h"

namespace fm {

class Button;

/// Something with a zone and a button of its own, which shows while the player's camera is in the zone. It knows
/// nothing of the inventory: what the player has found is a numbered key at the hub. See docs/level_objects.md.
class Interactable : public Component {
 public:
  static void Describe(Type<Interactable>& type);

  /// The button's click: `OnInteraction` if it is accepted.
  void Press();
  /// Whether a press would do anything.
  virtual bool Accepts() const { return true; }

  void OnCheck() const override;
  void OnTriggerEntered(Collider& other) final;
  void OnTriggerLeft(Collider& other) final;

  bool showLevelComplete = false;
  float waitForLevelComplete = 0;  // seconds
  /// The zone.
  Ref<Collider> objCol;
  Ref<SceneObject> interactionBtn;
  /// What it acts on.
  Ref<SceneObject> mObject;
  // Only the base reaction switches these.
  std::vector<Ref<SceneObject>> objectsToEnable, objectsToDisable;
  std::vector<float> objectsEnableTime, objectsDisableTime;

 protected:
  /// The base reaction: it retires the zone and the button, and runs `StartConsequences`.
  virtual void OnInteraction();
  virtual void OnRefusal() {}
  virtual void OnPlayerCameraEnter(SceneObject& /*camera*/) { OfferButton(); }
  virtual void OnPlayerCameraExit() { WithdrawButton(); }

  /// Shows the button and binds it, once however often it is called.
  void OfferButton();
  void WithdrawButton();
  void ShowButton(bool shown) const;
  /// The button's parent, for 1; its grandparent, for 2.
  void ShowButtonAncestor(int generations, bool shown) const;
  void SetZoneEnabled(bool enabled) const;
  /// The timed lists and the win.
  void StartConsequences();
};

/// One that needs a key.
class KeyedInteractable : public Interactable {
 public:
  static void Describe(Type<KeyedInteractable>& type);
  bool Accepts() const override;

  int DependencyObjectId = 0;
};

}  // namespace fm

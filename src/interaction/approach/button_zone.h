#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Shows a button while the player's camera is in its trigger. Content says what the button does.
class ButtonZone : public Component {
 public:
  static void Describe(Type<ButtonZone>& type);
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  Ref<SceneObject> interactionBtn;
};

/// Grants a numbered key when its button is pressed.
class Collectable : public ButtonZone {
 public:
  static void Describe(Type<Collectable>& type);
  virtual void onCollection();

  int ObjectID = 0;
};

}  // namespace fm

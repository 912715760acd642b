#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;

/// While it is enabled, a marker that shows through the walls flashes between two pictures.
class BlinkInRadar : public Component {
 public:
  static void Describe(Type<BlinkInRadar>& type);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

  Ref<Image> marker;
  Picture One, two;
  float speed = 0.2f;  // seconds for each picture
};

/// A floor trap. Each device sees for itself that the intruder has stepped in: his is slowed, and hers rings.
class Trap : public Component {
 public:
  static void Describe(Type<Trap>& type);
  void OnTriggerEntered(Collider& other) override;
  /// Gives the player back the controls that the HUD holds. Content may bind it; the match does not call it.
  void Enable();

 private:
  void enableCollider();
  void disableBlinking();
};

}  // namespace fm

#pragma once

#include "interaction/approach/interactable.h"

namespace fm {

class Animator;

/// Pours one bottle into another. It takes no key, and keeps its zone and its button.
class BottleMixing : public Interactable {
 public:
  static void Describe(Type<BottleMixing>& type);
  /// Of the first in the scene; false when there is none.
  static bool IsMixed();

  /// Disabled until the pouring.
  Ref<Animator> anim;
  /// Goes three seconds later.
  Ref<SceneObject> leftBottle;
  Ref<SceneObject> enemyEnabledCollider;
  bool mixed = false;

 private:
  void OnInteraction() override;
  void DisableBottle() { leftBottle->SetActive(false); }
};

}  // namespace fm

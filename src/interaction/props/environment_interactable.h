#pragma once

#include "interaction/items/interactable_item.h"

namespace fm {

/// A thing of the house that is used in place.
class EnvironmentInteractable : public InteractableItem {
 public:
  static void Describe(Type<EnvironmentInteractable>& type);

  /// The base reaction and the prop's own sound. Each kind of prop adds its motion.
  void OnInteraction() override;

  Ref<AudioSource> Sound;

 protected:
  void AdoptPlaceholderValues(Collider& other) override;
};

}  // namespace fm

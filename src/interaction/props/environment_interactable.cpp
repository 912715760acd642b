/*
 * Gives props their shared reaction: the item's own handling first, then Sound if there is one. It
 * also lets a prop take over the values of a placeholder.
 */
#include "interaction/props/environment_interactable.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(EnvironmentInteractable);

void EnvironmentInteractable::Describe(Type<EnvironmentInteractable>& type) {
  type.Base<InteractableItem>();
  type.Field("Sound", &EnvironmentInteractable::Sound);
}

void EnvironmentInteractable::OnInteraction() {
  InteractableItem::OnInteraction();
  if (Sound) Sound->Play();
}

void EnvironmentInteractable::AdoptPlaceholderValues(Collider& other) {
  auto* placeholder = PlaceholderOn<EnvironmentInteractable>(other);
  if (!placeholder) return;
  _TakeValuesFrom(*placeholder);
  // Comes last, once the values are taken; a collider without such a placeholder is left alone.
  other.Object().SetActive(false);
}

}  // namespace fm

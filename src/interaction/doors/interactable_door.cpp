#include "interaction/doors/interactable_door.h"

#include "core/sound/sound_manager.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InteractableDoor);

void InteractableDoor::Describe(Type<InteractableDoor>& type) {
  type.Base<HingedProp>();
  type.Field("trapPlacingPoint", &InteractableDoor::trapPlacingPoint);
}

void InteractableDoor::PlayHingeSound(bool opening) const {
  using Effect = SoundManager::SoundEfect;
  if (itemName != ItemName::WINDOWS) return HingedProp::PlayHingeSound(opening);
  PlayEffect(opening ? Effect::WINDOWOPENSOUND : Effect::WINDOWCLOSESOUND);
}

}  // namespace fm

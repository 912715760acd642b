/*
 * Gives windows their own pair of opening and closing sounds and leaves the motion, lock and lists
 * to the hinged prop.
 */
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
  // Any other item falls back to the base choice, cabin sounds or the prop's own clips.
  if (itemName != ItemName::WINDOWS) return HingedProp::PlayHingeSound(opening);
  SoundManager::Play(opening ? SoundEfect::WINDOWOPENSOUND : SoundEfect::WINDOWCLOSESOUND);
}

}  // namespace fm

/*
 * Opens and closes the leaves of a prop on alternate taps. Closed angles are recorded when the
 * prop is initialised, open ones come from the level data, and `isDoorOpen` picks between them. A
 * tap runs the base interaction, then the close lists if they are due, then the swing; derived
 * classes may call the swing directly or replace its sound.
 */
#include "interaction/doors/hinged_prop.h"

#include "core/sound/sound_manager.h"
#include "interaction/surroundings.h"
#include "interaction/timed_switch.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

void HingedProp::Describe(Type<HingedProp>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("door", &HingedProp::door);
  type.Field("doorOpenValue", &HingedProp::doorOpenValue);
  type.Field("isDoorOpen", &HingedProp::isDoorOpen);
  type.Field("openDoorSound", &HingedProp::openDoorSound);
  type.Field("closeDoorSound", &HingedProp::closeDoorSound);
  type.Field("ChockeyLocked", &HingedProp::ChockeyLocked);
  type.Field("objectsToEnableOnClose", &HingedProp::objectsToEnableOnClose);
  type.Field("timeForEnableObjectsOnClose", &HingedProp::timeForEnableObjectsOnClose);
  type.Field("objectsToDisableOnClose", &HingedProp::objectsToDisableOnClose);
  type.Field("timeForDisableObjectsOnClose", &HingedProp::timeForDisableObjectsOnClose);
}

void HingedProp::OnCheck() const {
  EnvironmentInteractable::OnCheck();
  Require(doorOpenValue.size() >= door.size(), "doorOpenValue needs an entry for each door");
  RequireDelays(objectsToEnableOnClose, timeForEnableObjectsOnClose, "timeForEnableObjectsOnClose");
  RequireDelays(objectsToDisableOnClose, timeForDisableObjectsOnClose, "timeForDisableObjectsOnClose");
}

void HingedProp::InitInteractable() {
  EnvironmentInteractable::InitInteractable();
  for (const Ref<SceneObject>& leaf : door) doorCloseValue.push_back(leaf->LocalEuler());
}

void HingedProp::OnDetected(bool b) {
  // An unlocked prop passes `b` on. A locked one passes only false, and only if it is currently
  // detected, so a prop that is locked while the player looks at it still gets its release.
  if (!ChockeyLocked || isDetected) EnvironmentInteractable::OnDetected(b && !ChockeyLocked);
}

void HingedProp::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  // Read before the flip below, so true means that this tap is the closing one. Callers of
  // `OpenCloseDoor` itself do not start these lists.
  if (isDoorOpen) {
    SwitchAllAfter(*this, objectsToEnableOnClose, timeForEnableObjectsOnClose, true);
    SwitchAllAfter(*this, objectsToDisableOnClose, timeForDisableObjectsOnClose, false);
  }
  if (!ChockeyLocked) OpenCloseDoor();
}

void HingedProp::OpenCloseDoor() {
  isDoorOpen = !isDoorOpen;
  // The state has already flipped, so the sound and the angles both follow the new one.
  PlayHingeSound(isDoorOpen);
  const std::vector<Vec3>& angles = isDoorOpen ? doorOpenValue : doorCloseValue;
  for (size_t i = 0; i < door.size(); ++i) Tweens().RotateTo(*door[i], angles.at(i), {.time = 1, .local = true});
}

void HingedProp::PlayHingeSound(bool opening) const {
  // A cabin uses the shared sounds and ignores its own two clips.
  if (itemName == ItemName::CABIN)
    return SoundManager::Play(opening ? SoundEfect::CABINOPENSOUND : SoundEfect::CABINCLOSESOUND);
  Surroundings::PlayClip(opening ? openDoorSound : closeDoorSound);
}

}  // namespace fm

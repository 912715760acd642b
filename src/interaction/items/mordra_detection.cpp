/*
 * Switches a trap off a set time after a collider tagged as the enemy has entered the trigger.
 */
#include "interaction/items/mordra_detection.h"

#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(MordraDetection);

void MordraDetection::Describe(Type<MordraDetection>& type) {
  type.Field("DisableTrapTime", &MordraDetection::DisableTrapTime).AtLeast(0);
  type.Field("Trap", &MordraDetection::Trap).Required();
}

void MordraDetection::OnTriggerEntered(Collider& other) {
  // Each entry schedules its own call, so the earliest one due switches the trap off.
  if (other.HasTag(Constant::TAG::ENEMY)) Schedule(&MordraDetection::DisableTrap, DisableTrapTime);
}

void MordraDetection::DisableTrap() { Trap->SetActive(false); }

}  // namespace fm

/*
 * Opens a cabinet on a press, first showing pics if this is the target. Its OnInteraction does not
 * call Interactable's, so the timed switches and level completion set there are not started.
 */
#include "interaction/approach/chokey.h"

#include "interaction/approach/swing.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Chokey);

void Chokey::Describe(Type<Chokey>& type) {
  type.Base<Interactable>();
  type.Field("pics", &Chokey::pics);
  type.Field("door", &Chokey::door).Required();
  type.Field("targetChokey", &Chokey::targetChokey);
  type.Field("chokeySound", &Chokey::chokeySound);
}

void Chokey::OnCheck() const {
  Interactable::OnCheck();
  Require(pics || !targetChokey, "a targetChokey needs pics");
}

void Chokey::OnInteraction() {
  ShowButton(false);
  SetZoneEnabled(false);
  if (targetChokey) pics->SetActive(true);
  // The button and zone are already off by now, so an empty cabinet that stays shut still loses
  // its offer.
  if (!targetChokey && !OpensWhenEmpty()) return;
  Swing(*door, kCabinetOpen);
  if (chokeySound) chokeySound->Play();
}

}  // namespace fm

/*
 * Switches ambience as the player crosses trigger zones. Two threshold zones share one handler and
 * differ only in the scene names bound to its members; each arms its partner and then switches
 * itself off, so they fire in turn. The environment zone needs no partner, since it reacts to both
 * entering and leaving.
 */
#include "level_objects/sound/ambience_zones.h"

#include "core/state/constant.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(SoundChange);
REGISTER_COMPONENT(ExitCollider);
REGISTER_COMPONENT(EnvironmentSoundChange);

void ThresholdZone::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  ambienceLeft->Stop();
  otherZone->SetActive(true);
  // Played at a point in the world, because this object goes off on the next line.
  Audio().PlayAt(passingSound, Object().Position());
  Object().SetActive(false);
}

void ThresholdZone::OnTriggerLeft(Collider& /*other*/) { Clock().SetScale(1); }

void SoundChange::Describe(Type<SoundChange>& type) {
  type.Field("nightSound", &SoundChange::ambienceLeft).Required();
  type.Field("internalSound", &SoundChange::passingSound);
  type.Field("exitCollider", &SoundChange::otherZone).Required();
}

void ExitCollider::Describe(Type<ExitCollider>& type) {
  // The scene name `internalSound` means the ambience to stop here, but the passing sound in
  // `SoundChange`.
  type.Field("internalSound", &ExitCollider::ambienceLeft).Required();
  type.Field("exitSound", &ExitCollider::passingSound);
  type.Field("entranceCollider", &ExitCollider::otherZone).Required();
}

void EnvironmentSoundChange::Describe(Type<EnvironmentSoundChange>& type) {
  type.Field("exteriorSound", &EnvironmentSoundChange::exteriorSound).Required();
  type.Field("interiorSound", &EnvironmentSoundChange::interiorSound).Required();
}

void EnvironmentSoundChange::Switch(const Collider& other, bool inside) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  exteriorSound->Object().SetActive(!inside);
  interiorSound->Object().SetActive(inside);
}

}  // namespace fm

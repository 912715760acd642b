#include "level_objects/sound/ambience_zones.h"

#include <utility>

#include "core/sound/music_fade.h"
#include "core/state/constant.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(SoundChange);
REGISTER_COMPONENT(ExitCollider);
REGISTER_COMPONENT(EnvironmentSoundChange);

void ThresholdZone::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  MusicFade::Stop(*ambienceLeft, fadeSeconds);
  otherZone->SetActive(true);
  Audio().PlayAt(passingSound, Object().Position());
  Object().SetActive(false);
}

void ThresholdZone::OnTriggerLeft(Collider& /*other*/) { Clock().SetScale(1); }

void SoundChange::Describe(Type<SoundChange>& type) {
  type.Field("nightSound", &SoundChange::ambienceLeft).Required();
  type.Field("internalSound", &SoundChange::passingSound);
  type.Field("exitCollider", &SoundChange::otherZone).Required();
  DescribeFade(type);
}

void ExitCollider::Describe(Type<ExitCollider>& type) {
  type.Field("internalSound", &ExitCollider::ambienceLeft).Required();
  type.Field("exitSound", &ExitCollider::passingSound);
  type.Field("entranceCollider", &ExitCollider::otherZone).Required();
  DescribeFade(type);
}

void EnvironmentSoundChange::Describe(Type<EnvironmentSoundChange>& type) {
  type.Field("exteriorSound", &EnvironmentSoundChange::exteriorSound).Required();
  type.Field("interiorSound", &EnvironmentSoundChange::interiorSound).Required();
  type.Field("fadeSeconds", &EnvironmentSoundChange::fadeSeconds).AtLeast(0);
}

void EnvironmentSoundChange::Switch(const Collider& other, bool inside) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  StopRoutine(handOver_);  // a step back through the door turns round the change under way, from where it is
  handOver_ = Start(inside ? HandOver(interiorSound, exteriorSound) : HandOver(exteriorSound, interiorSound));
}

Routine EnvironmentSoundChange::HandOver(Ref<AudioSource> coming, Ref<AudioSource> going) {
  if (!coming->Object().IsActive()) {
    // It wakes silent, for its fade to bring it in.
    const bool playOnEnable = std::exchange(coming->playOnEnable, false);
    coming->Object().SetActive(true);
    coming->playOnEnable = playOnEnable;
  }
  MusicFade::Play(*coming, fadeSeconds);
  if (going->Object().IsActive()) MusicFade::Stop(*going, fadeSeconds);
  while (going && going->IsPlaying()) co_await NextFrame();
  if (going) going->Object().SetActive(false);
}

}  // namespace fm

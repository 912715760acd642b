/*
 * Maps each effect to its clip and plays it, mostly through the shared efxSource. The table kClips
 * serves twice: Describe declares a content field from each row, and PlaySound searches the rows
 * for the effect. Footsteps and CLICK have sources of their own and stay out of the table, so they
 * do not cut a playing effect. The instance survives scene changes, and the static Play reaches it
 * from anywhere.
 */
#include "core/sound/sound_manager.h"

#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {
namespace {

// One row ties a content field to the member that holds its clip and to the effect that plays it.
// A new clip needs its member in the class and a row here.
struct EffectClip {
  const char* field;
  Sound SoundManager::*clip;
  // Empty for a clip that no effect plays, such as GRAVESOUND. An empty optional equals no effect,
  // so PlaySound passes the row over while Describe still declares its field.
  std::optional<SoundEfect> effect;
};

constexpr EffectClip kClips[] = {
    {"SCREAM", &SoundManager::SCREAM, SoundEfect::SCREAM},
    {"DOOR_OPEN", &SoundManager::DOOR_OPEN, SoundEfect::DOOR_OPEN},
    {"OPEN_DOOR", &SoundManager::OPEN_DOOR, SoundEfect::OPEN_DOOR},
    {"CLOSE_DOOR", &SoundManager::CLOSE_DOOR, SoundEfect::CLOSE_DOOR},
    {"HIDE", &SoundManager::HIDE, SoundEfect::HIDE},
    {"UNHIDE", &SoundManager::UNHIDE, SoundEfect::UNHIDE},
    {"GRAVESOUND", &SoundManager::GRAVESOUND, std::nullopt},
    {"CARDCOLLECTION", &SoundManager::CARDCOLLECTION, SoundEfect::CARD_COLLECTION},
    {"DOORLOCK", &SoundManager::DOORLOCK, SoundEfect::DOOR_LOCK},
    {"RUNNING", &SoundManager::RUNNING, SoundEfect::RUNNING},
    {"UNLOCKINGWITHKEY", &SoundManager::UNLOCKINGWITHKEY, SoundEfect::UNLOCKING_WITH_KEY},
    {"STUNGUN", &SoundManager::STUNGUN, SoundEfect::STUN_GUN},
    {"MORDRAPIN", &SoundManager::MORDRAPIN, SoundEfect::MORDRA_PIN_REACTION},
    {"MAINDOOROPENSOUND", &SoundManager::MAINDOOROPENSOUND, SoundEfect::MAINDOOROPENSOUND},
    {"MAINDOORCLOSESOUND", &SoundManager::MAINDOORCLOSESOUND, SoundEfect::MAINDOORCLOSESOUND},
    {"BUTTONCLICKSOUND", &SoundManager::BUTTONCLICKSOUND, SoundEfect::BUTTONCLICKSOUND},
    {"WINDOWOPENSOUND", &SoundManager::WINDOWOPENSOUND, SoundEfect::WINDOWOPENSOUND},
    {"WINDOWCLOSESOUND", &SoundManager::WINDOWCLOSESOUND, SoundEfect::WINDOWCLOSESOUND},
    {"CABINOPENSOUND", &SoundManager::CABINOPENSOUND, SoundEfect::CABINOPENSOUND},
    {"CABINCLOSESOUND", &SoundManager::CABINCLOSESOUND, SoundEfect::CABINCLOSESOUND},
    {"DROPSOUND", &SoundManager::DROPSOUND, SoundEfect::DROPSOUND},
    {"LOCKOPENSOUND", &SoundManager::LOCKOPENSOUND, SoundEfect::LOCKOPENSOUND},
    {"DOORSHAKESOUND", &SoundManager::DOORSHAKESOUND, SoundEfect::DOORSHAKESOUND},
};

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(Type<SoundManager>& type) {
  type.Field("efxSource", &SoundManager::efxSource).Required();
  type.Field("FootStepSound", &SoundManager::FootStepSound);
  type.Field("TrapAlertSource", &SoundManager::TrapAlertSource);
  type.Field("clickSource", &SoundManager::clickSource);
  type.Field("lowPitchRange", &SoundManager::lowPitchRange);
  type.Field("highPitchRange", &SoundManager::highPitchRange);
  for (const EffectClip& entry : kClips) type.Field(entry.field, entry.clip);
  type.Action("PlaySound", &SoundManager::PlaySound);
}

void SoundManager::OnCreated() {
  instance = this;
  Object().KeepAcrossScenes();
}

void SoundManager::Play(SoundEfect sound) {
  if (instance) instance->PlaySound(sound);
}

// CLICK and BUTTONCLICKSOUND use the same clip by different routes: the first plays on
// clickSource, and is silent without one, while the second goes through the table to efxSource. An
// effect with neither a row nor a branch, such as BREATH, plays nothing.
void SoundManager::PlaySound(SoundEfect sound) {
  if (sound == SoundEfect::CLICK && clickSource) clickSource->PlayOnce(BUTTONCLICKSOUND);
  if (sound == SoundEfect::FOOTSTEP) PlayFootstep();
  for (const EffectClip& entry : kClips) {
    if (entry.effect == sound) PlaySingle(this->*entry.clip, 1);
  }
}

void SoundManager::PlaySingle(const Sound& clip, float volume) {
  efxSource->volume = volume;
  efxSource->clip = clip;
  efxSource->Play();
}

// Works on the caller's source and leaves efxSource alone. With a delay of 0 or less no stop is
// scheduled.
void SoundManager::PlaySingle(AudioSource& source, float delayToStop) {
  source.Play();
  if (delayToStop > 0) source.Schedule(&AudioSource::Stop, delayToStop);
}

void SoundManager::StopSound(SoundEfect sound) {
  // The clip is compared because the source is shared: if a door sound has replaced the running
  // since, it must not be cut off.
  if (sound == SoundEfect::RUNNING && efxSource->clip == RUNNING) efxSource->Stop();
}

void SoundManager::PlayFootstep() {
  if (FootStepSound) FootStepSound->Play();
}

void SoundManager::RandomizeSfx(const std::vector<Sound>& clips) {
  if (clips.empty()) return;
  efxSource->clip = Random().Pick(clips);
  // With the default range the pitch lies between 0.95 and 1.05, so repeats of one clip differ
  // slightly.
  efxSource->pitch = Random().Float(lowPitchRange, highPitchRange);
  efxSource->Play();
}

}  // namespace fm

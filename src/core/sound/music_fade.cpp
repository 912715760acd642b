#include "core/sound/music_fade.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(MusicFade);

void MusicFade::Describe(Type<MusicFade>& type) {
  type.Field("fadeInSeconds", &MusicFade::fadeInSeconds).AtLeast(0);
  type.Field("fadeOutSeconds", &MusicFade::fadeOutSeconds).AtLeast(0);
  type.Field("outlivesScene", &MusicFade::outlivesScene);
  type.Action("FadeIn", &MusicFade::FadeIn);
  type.Action("FadeOut", &MusicFade::FadeOut);
  type.Order(-1800);  // before its source, which starts at full volume as it wakes
}

void MusicFade::Play(AudioSource& source) {
  if (auto* fade = source.Object().Get<MusicFade>()) return fade->FadeIn();
  source.Play();
}

void MusicFade::Stop(AudioSource& source) {
  if (auto* fade = source.Object().Get<MusicFade>()) return fade->FadeOut();
  source.Stop();
}

void MusicFade::OnCheck() const { Require(Object().Get<AudioSource>() != nullptr, "a MusicFade needs an AudioSource"); }

void MusicFade::OnCreated() {
  source_ = Object().Get<AudioSource>();
  level_ = source_->volume;
  if (outlivesScene) Scenes().onSceneLeaving.Add(this, &MusicFade::LeaveScene);
}

void MusicFade::OnEnabled() {
  const bool isFirstWake = !std::exchange(hasWoken_, true);
  if (!source_->playOnEnable || source_->IsPlaying() || level_ <= 0) return;
  if (!isFirstWake) {
    source_->volume = level_;  // whatever a fade cut short by its switching off had left
    return;
  }
  source_->volume = 0;
  FadeTo(level_, fadeInSeconds, false);
}

void MusicFade::FadeIn() {
  if (!source_->IsPlaying()) {
    source_->volume = 0;
    source_->Play();
  }
  FadeTo(level_, fadeInSeconds, false);
}

void MusicFade::FadeOut() {
  if (source_->IsPlaying()) FadeTo(0, fadeOutSeconds, false);
}

void MusicFade::LeaveScene(const std::string& /*scene*/) {
  Scenes().onSceneLeaving.Remove(this, &MusicFade::LeaveScene);
  if (!Object().IsActive() || !source_->IsPlaying()) return;
  Object().SetParent(nullptr);  // what holds it, such as a level's hub or an end screen, goes with the scene
  Object().KeepAcrossScenes();
  // The scene that comes may hold music of the same name, such as the menu's own when it is entered again.
  Object().SetName(Object().Name() + " (fading)");
  FadeTo(0, fadeOutSeconds, true);
}

void MusicFade::FadeTo(float volume, float seconds, bool isLeaving) {
  StopRoutine(ramp_);
  ramp_ = Start(Ramp(volume, seconds, isLeaving));
}

// A whole fade takes `seconds`; one that starts part of the way takes its part of them. Leaving takes them all from
// wherever it is, such as an ambience that a line has lowered, so that the next scene has time to begin its own sound.
// A fade in leaves the volume to anyone else who moves it on the way, such as that lowering under a line.
Routine MusicFade::Ramp(float volume, float seconds, bool isLeaving) {
  const float perSecond = seconds > 0 ? (isLeaving ? source_->volume : level_) / seconds : 0;
  while (source_->volume != volume && perSecond > 0) {
    const float step = perSecond * Clock().RealDelta();
    source_->volume =
        source_->volume < volume ? std::min(source_->volume + step, volume) : std::max(source_->volume - step, volume);
    const float set = source_->volume;
    co_await NextFrame();
    if (volume > 0 && source_->volume != set) co_return;
  }
  source_->volume = volume;
  if (volume > 0) co_return;
  source_->Stop();
  source_->volume = level_;  // for whoever plays it next without a fade
  if (isLeaving) Object().Destroy();
}

}  // namespace fm

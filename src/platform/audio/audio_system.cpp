/*
 * Holds a voice for each sound that plays and counts its position in real time, whether or not
 * there is an output. Sources add and remove voices through Begin and End. Settle, run once a
 * frame, sends each started voice to its channel, moves it on and drops those that are over.
 * Questions such as IsPlaying are answered from the counted positions and not from the device.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_output.h"
#include "platform/base/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

/// The device runs a little behind the frames; a sound that has ended keeps its channel this much longer.
constexpr float kTail = 0.25f;

// The field is public, so code can set it past the range that content is held to.
float PitchOf(const AudioSource& source) { return std::clamp(source.pitch, 0.1f, 4.0f); }

}  // namespace

// A main voice is the one that Play started; only it can loop or be replaced. The loop flag is
// read live, so clearing it lets the current round play out. Erasing a voice destroys its channel,
// which retires its source.
struct AudioSystem::Voice {
  bool Loops() const { return isMain && source->loop; }
  bool IsOver() const { return !Loops() && position >= sound->Length(); }

  AudioSource* source;
  SoundFile* sound;
  float volumeFactor;
  bool isMain;
  float position;  // seconds into the sound; below 0 while it is delayed
  std::unique_ptr<AudioChannel> channel = nullptr;
};

AudioSystem::AudioSystem(Device device) {
  if (device != Device::None) output_ = AudioOutput::Open(device == Device::Loopback);
  if (device == Device::Speakers && !output_) Log::Warn("No sound device could be opened, so the game plays silently.");
}

// The voices are declared after the output and so are destroyed first, while their channels can
// still hand their sources to it.
AudioSystem::~AudioSystem() = default;

float AudioSystem::LengthOf(const Sound& sound) const { return sound ? SoundFile::Of(sound).Length() : 0; }

void AudioSystem::PlayAt(const Sound& sound, Vec3 position, float volume) {
  if (!sound) return;
  SceneObject& object = Scenes().Create("Sound");
  object.SetPosition(position);
  auto& source = object.Add<AudioSource>();
  source.spatial = true;
  source.PlayOnce(sound, volume);
  object.Destroy(LengthOf(sound) + kTail);
}

std::vector<float> AudioSystem::RenderMix(int frames) { return output_->RenderMix(frames); }

void AudioSystem::Begin(AudioSource& source, const Sound& sound, float volumeFactor, bool isMain, float delay) {
  // A delay is stored as a negative position: 0.5 s starts at -0.5. An empty sound or a source
  // that is not running adds no voice.
  if (sound && source.IsRunning()) voices_.push_back({&source, &SoundFile::Of(sound), volumeFactor, isMain, -delay});
}

void AudioSystem::End(const AudioSource& source, bool onlyMain) {
  std::erase_if(voices_, [&](const Voice& voice) { return voice.source == &source && (voice.isMain || !onlyMain); });
}

bool AudioSystem::IsHeld(const AudioSource& source) const {
  return source.IsPaused() || (paused_ && !source.ignoresPause);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  // The tail does not count as playing: a 2 s sound stops being reported at 2 s, though its voice
  // stays until past 2.25 s.
  return !source.IsPaused() &&
         std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.source == &source && !voice.IsOver(); });
}

float AudioSystem::LoudnessOf(const AudioSource& source) const {
  float loudness = 0;
  for (const Voice& voice : voices_) {
    if (voice.source == &source && !IsHeld(source))
      loudness = std::max(loudness, voice.sound->LoudnessAt(voice.position));
  }
  return loudness;
}

void AudioSystem::Output(Voice& voice) {
  const AudioSource& source = *voice.source;
  AudioChannel::Mix mix{.gain = source.mute ? 0 : Clamp01(volume_) * Clamp01(source.volume) * voice.volumeFactor,
                        .pitch = PitchOf(source),
                        .loop = voice.Loops(),
                        .paused = IsHeld(source)};
  // Without a listener a spatial sound plays at full volume and with no direction.
  if (source.spatial && !listeners_.empty()) {
    const Pose ear = listeners_.back()->Object().GetPose();
    const Vec3 offset = Inverse(ear.rotation) * (source.Object().Position() - ear.position);
    // Squared, the fade drops quickly at first: with distances 2 and 22, a sound 12 away has
    // nearness 0.5 and a quarter of its gain.
    const float nearness = 1 - InverseLerp(source.nearDistance, source.farDistance, Length(offset));
    mix.gain *= nearness * nearness;
    // Drawn towards the front, so that a sound at arm's length is not in one ear only.
    mix.direction = Normalized(offset + kForward * 0.5f);
  }
  // Made on first output, so a delayed sound takes no channel while it waits.
  if (!voice.channel) voice.channel = std::make_unique<AudioChannel>(*output_, *voice.sound);
  voice.channel->Update(mix);
}

void AudioSystem::Settle() {
  if (output_) output_->Sweep();
  for (Voice& voice : voices_) {
    if (output_ && voice.position >= 0) Output(voice);
    // A delay runs in plain seconds, whatever the pitch; once started, pitch 2 moves 0.2 s in a
    // frame of 0.1 s. A held voice stands still, its delay included.
    if (!IsHeld(*voice.source))
      voice.position += Clock().RealDelta() * (voice.position < 0 ? 1 : PitchOf(*voice.source));
    // Wrapping keeps a looping voice below the removal limit. A negative position is left out, or
    // the wrap would swallow the delay.
    if (voice.Loops() && voice.position > 0) voice.position = Repeat(voice.position, voice.sound->Length());
  }
  std::erase_if(voices_, [](const Voice& voice) { return voice.position > voice.sound->Length() + kTail; });
}

}  // namespace fm

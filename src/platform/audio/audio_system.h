#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/system.h"

namespace fm {

class AudioOutput;
class SoundFile;

/// Keeps track of what plays. That is the same with or without an output, so silence never changes the game.
class AudioSystem : public System {
 public:
  enum class Device {
    None,
    /// The sound card; silent when there is none.
    Speakers,
    /// Mixes only into `RenderMix`, for tests.
    Loopback
  };

  explicit AudioSystem(Device device = Device::None);
  ~AudioSystem() override;

  /// In seconds; 0 for an empty one.
  float LengthOf(const Sound& sound) const;
  /// Plays once from a point, until it ends or the scene does.
  void PlayAt(const Sound& sound, Vec3 position, float volume = 1);

  /// Of everything, 0..1.
  void SetVolume(float volume) { volume_ = volume; }
  float Volume() const { return volume_; }
  void SetPaused(bool paused) { paused_ = paused; }
  bool IsPaused() const { return paused_; }

  /// The next stereo samples of a loopback device, at 44.1 kHz.
  std::vector<float> RenderMix(int frames);

  void Settle() override;

 private:
  friend class AudioSource;
  friend class AudioListener;
  struct Voice;

  void Begin(AudioSource& source, const Sound& sound, float volumeFactor, bool isMain, float delay);
  void End(const AudioSource& source, bool onlyMain);
  bool IsPlaying(const AudioSource& source) const;
  float LoudnessOf(const AudioSource& source) const;
  bool IsHeld(const AudioSource& source) const;
  void Output(Voice& voice);

  std::unique_ptr<AudioOutput> output_;
  std::vector<Voice> voices_;
  std::vector<AudioListener*> listeners_;
  float volume_ = 1;
  bool paused_ = false;
};

inline AudioSystem& Audio() { return Use<AudioSystem>(); }

}  // namespace fm

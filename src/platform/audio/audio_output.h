#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/sound_file.h"
#include "platform/math/math.h"

namespace fm {

/// The OpenAL device and the short sounds that it has decoded.
class AudioOutput {
 public:
  /// Null when there is no such device.
  static std::unique_ptr<AudioOutput> Open(bool loopback);
  ~AudioOutput();

  ALuint BufferOf(const SoundFile& sound);
  std::vector<float> RenderMix(int frames);

  /// Takes over a source, and the buffers of its stream, to turn it down before it goes: a sound that is cut off in
  /// the middle of a wave clicks.
  void Retire(ALuint source, std::span<const ALuint> buffers);
  /// Deletes what has been turned down since. Every frame.
  void Sweep();

 private:
  struct Retired {
    ALuint source;
    std::vector<ALuint> buffers;
    std::chrono::steady_clock::time_point when;
    int64_t mixesBefore;
  };

  AudioOutput(ALCdevice* device, ALCcontext* context, bool loopback)
      : device_(device), context_(context), loopback_(loopback) {}
  static void Delete(const Retired& retired);

  ALCdevice* device_;
  ALCcontext* context_;
  bool loopback_;
  int64_t mixes_ = 0;
  std::map<const SoundFile*, ALuint> buffers_;
  std::vector<Retired> retired_;
};

/// One sound on its way to the speakers. A long one is streamed.
class AudioChannel {
 public:
  struct Mix {
    float gain = 1;
    float pitch = 1;
    Vec3 direction{0};  // from the listener, in its own axes; zero for a sound that has no place
    bool loop = false;
    bool paused = false;
  };

  AudioChannel(AudioOutput& output, const SoundFile& sound);
  AudioChannel(const AudioChannel&) = delete;
  ~AudioChannel();

  /// Every frame. The first call starts it.
  void Update(const Mix& mix);

 private:
  void Queue(ALuint buffer, bool loop);
  bool Refill(bool loop);

  AudioOutput& output_;
  ALuint source_ = 0;
  std::unique_ptr<SoundDecoder> stream_;
  std::array<ALuint, 6> streamBuffers_{};
  bool primed_ = false;
};

}  // namespace fm

#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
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

 private:
  AudioOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<const SoundFile*, ALuint> buffers_;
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

  ALuint source_ = 0;
  std::unique_ptr<SoundDecoder> stream_;
  std::array<ALuint, 6> streamBuffers_{};
  bool primed_ = false;
};

}  // namespace fm

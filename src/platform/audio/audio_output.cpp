#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/error.h>
#include <fmt/core.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/base/log.h"

namespace fm {
namespace {

constexpr float kLongestDecoded = 6;  // seconds
constexpr size_t kStreamSamples = 16384;
constexpr int kLoopbackRate = 44100;
/// Long enough for the device to have mixed a retired source down to nothing.
constexpr auto kFadeTime = std::chrono::milliseconds(100);

void Fill(ALuint buffer, const SoundDecoder& decoder, std::span<const int16_t> samples) {
  alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), decoder.Rate());
}

ALint Ask(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

[[gnu::format(printf, 5, 6)]] void LogAlsaLine(const char* /*file*/, int /*line*/, const char* /*function*/,
                                               int /*error*/, const char* format, ...) {
  std::array<char, 512> text;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log::Write(fmt::format("ALSA: {}", text.data()));
}

/// What the sound libraries say of a missing card goes to the log and not to the player's terminal. OpenAL reads its
/// level when its first device is opened; one that the player has set is kept.
void QuietenLibraries() {
  snd_lib_error_set_handler(LogAlsaLine);
  setenv("ALSOFT_LOGLEVEL", "0", 0);
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(bool loopback) {
  QuietenLibraries();
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!device) return nullptr;
  // The game applies no effects, so its sources need no sends to them: the mixer keeps a send's state for every
  // channel of each of its voices, ready or not, which is 0.8 MB for the two that it gives by default.
  const ALCint speakers[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  const ALCint format[] = {ALC_MAX_AUXILIARY_SENDS,
                           0,
                           ALC_FORMAT_CHANNELS_SOFT,
                           ALC_STEREO_SOFT,
                           ALC_FORMAT_TYPE_SOFT,
                           ALC_FLOAT_SOFT,
                           ALC_FREQUENCY,
                           kLoopbackRate,
                           0};
  ALCcontext* context = alcCreateContext(device, loopback ? format : speakers);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);
  return std::unique_ptr<AudioOutput>(new AudioOutput(device, context, loopback));
}

AudioOutput::~AudioOutput() {
  for (const Retired& retired : retired_) Delete(retired);
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

ALuint AudioOutput::BufferOf(const SoundFile& sound) {
  ALuint& buffer = buffers_[&sound];
  if (buffer == 0) {
    SoundDecoder decoder(sound.Path());
    alGenBuffers(1, &buffer);
    Fill(buffer, decoder, decoder.ReadAll());
  }
  return buffer;
}

std::vector<float> AudioOutput::RenderMix(int frames) {
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  alcRenderSamplesSOFT(device_, samples.data(), frames);
  ++mixes_;
  return samples;
}

void AudioOutput::Retire(ALuint source, std::span<const ALuint> buffers) {
  alSourcef(source, AL_GAIN, 0);  // the device fades a change of gain over its next mix
  retired_.push_back({source, {buffers.begin(), buffers.end()}, std::chrono::steady_clock::now(), mixes_});
}

void AudioOutput::Sweep() {
  const auto now = std::chrono::steady_clock::now();
  std::erase_if(retired_, [&](const Retired& retired) {
    const bool faded = loopback_ ? mixes_ > retired.mixesBefore : now - retired.when >= kFadeTime;
    if (faded) Delete(retired);
    return faded;
  });
}

void AudioOutput::Delete(const Retired& retired) {
  alDeleteSources(1, &retired.source);
  if (!retired.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(retired.buffers.size()), retired.buffers.data());
}

AudioChannel::AudioChannel(AudioOutput& output, const SoundFile& sound) : output_(output) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  if (sound.Length() <= kLongestDecoded) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(output.BufferOf(sound)));
  } else {
    stream_ = std::make_unique<SoundDecoder>(sound.Path());
    alGenBuffers(static_cast<ALsizei>(streamBuffers_.size()), streamBuffers_.data());
  }
}

AudioChannel::~AudioChannel() {
  output_.Retire(source_, stream_ ? std::span<const ALuint>(streamBuffers_) : std::span<const ALuint>());
}

void AudioChannel::Queue(ALuint buffer, bool loop) {
  std::array<int16_t, kStreamSamples> samples;
  const size_t count = stream_->Read(samples, loop);
  if (count == 0) return;
  Fill(buffer, *stream_, std::span(samples).first(count));
  alSourceQueueBuffers(source_, 1, &buffer);
}

bool AudioChannel::Refill(bool loop) {
  if (!std::exchange(primed_, true)) {
    for (const ALuint buffer : streamBuffers_) Queue(buffer, loop);
  }
  for (ALint played = Ask(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source_, 1, &buffer);
    Queue(buffer, loop);
  }
  return Ask(source_, AL_BUFFERS_QUEUED) > 0;
}

void AudioChannel::Update(const Mix& mix) {
  alSourcef(source_, AL_GAIN, mix.gain);
  alSourcef(source_, AL_PITCH, mix.pitch);
  alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);  // OpenAL looks along -Z
  if (!stream_) alSourcei(source_, AL_LOOPING, mix.loop);
  const ALint state = Ask(source_, AL_SOURCE_STATE);
  const bool hasMore = stream_ ? Refill(mix.loop) : state != AL_STOPPED;  // a stream stops when a long frame starves it
  if (mix.paused && state == AL_PLAYING) alSourcePause(source_);
  if (!mix.paused && state != AL_PLAYING && hasMore) alSourcePlay(source_);
}

}  // namespace fm

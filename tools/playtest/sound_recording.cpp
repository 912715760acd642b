/*
 * Streams samples to a wave file whose header is written twice: first with a length of zero, which
 * reserves its bytes, and again from the destructor, when the count that Append keeps gives the
 * real sizes.
 */
#include "playtest/sound_recording.h"

#include <cmath>

#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

constexpr uint16_t kFloatFormat = 3;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBytesPerSample = 4;

template <typename T>
void Put(std::ofstream& out, T value) {
  out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SoundRecording::SoundRecording(const std::filesystem::path& file) : out_(file, std::ios::binary) {
  if (!out_) throw BadScript("cannot write " + file.string());
  WriteHeader();
}

SoundRecording::~SoundRecording() {
  // The header has the same length both times, so this overwrites it without touching the samples
  // behind it.
  out_.seekp(0);
  WriteHeader();
}

void SoundRecording::WriteHeader() {
  const auto dataBytes = static_cast<uint32_t>(samples_ * kBytesPerSample);
  out_.write("RIFF", 4);
  // 4 bytes for "WAVE", 8 + 18 for the format chunk and 8 for the head of the data chunk.
  Put<uint32_t>(out_, 38 + dataBytes);
  out_.write("WAVEfmt ", 8);
  Put<uint32_t>(out_, 18);
  Put<uint16_t>(out_, kFloatFormat);
  Put<uint16_t>(out_, kChannels);
  Put<uint32_t>(out_, kRate);
  Put<uint32_t>(out_, kRate * kChannels * kBytesPerSample);
  Put<uint16_t>(out_, kChannels * kBytesPerSample);
  Put<uint16_t>(out_, kBytesPerSample * 8);
  Put<uint16_t>(out_, 0);  // no extension, but a float format has the field
  out_.write("data", 4);
  Put<uint32_t>(out_, dataBytes);
}

int SoundRecording::FramesFor(double seconds) {
  // At 64 frames a second each owes 689.0625: fifteen frames get 689, and the sixteenth gets 690.
  owed_ += seconds * kRate;
  const double whole = std::floor(owed_);
  owed_ -= whole;
  return static_cast<int>(whole);
}

void SoundRecording::Append(std::span<const float> samples) {
  out_.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
  samples_ += samples.size();
}

}  // namespace fm::playtest

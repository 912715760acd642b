#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace fm::playtest {

/// What the player would hear, written as a stereo wave file of 32-bit floats at 44.1 kHz. Samples are kept as the
/// mix made them, so a peak above full scale stays visible.
class SoundRecording {
 public:
  static constexpr int kRate = 44100;

  explicit SoundRecording(const std::filesystem::path& file);
  ~SoundRecording();

  /// How many sample frames the next frame of that many seconds covers; the remainders add up over the frames.
  int FramesFor(double seconds);
  void Append(std::span<const float> samples);

 private:
  void WriteHeader();

  std::ofstream out_;
  uint64_t samples_ = 0;
  double owed_ = 0;
};

}  // namespace fm::playtest

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/content/asset_name.h"

struct OggVorbis_File;

namespace fm {

/// Decodes an Ogg Vorbis file piece by piece.
class SoundDecoder {
 public:
  /// Throws a `ContentError` for a missing or damaged file.
  explicit SoundDecoder(const std::string& path);

  int Channels() const;
  int Rate() const;
  int64_t FrameCount() const;
  /// Fills `samples` (interleaved) and returns how many it wrote: fewer only at the end, unless it loops.
  size_t Read(std::span<int16_t> samples, bool loop);
  std::vector<int16_t> ReadAll();

 private:
  std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> file_;
};

/// What is known of a sound without playing it. Each is read once a run.
class SoundFile {
 public:
  static SoundFile& Of(const Sound& sound);

  const std::string& Path() const { return path_; }
  float Length() const { return length_; }
  /// About 0..1, where 1 is the sound's own loudest moment.
  float LoudnessAt(float seconds);

 private:
  explicit SoundFile(std::string path);

  std::string path_;
  float length_;
  std::vector<float> envelope_;
};

}  // namespace fm

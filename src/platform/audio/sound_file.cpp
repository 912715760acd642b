/*
 * Decodes Ogg Vorbis audio into 16-bit samples and measures sounds with the same decoder. A
 * SoundFile opens a decoder briefly for the length and decodes the whole sound only when its
 * loudness is first asked for. Of keeps each SoundFile in a map, so both results last for the run.
 */
#include "platform/audio/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/data_files.h"
#include "platform/base/errors.h"

namespace fm {
namespace {

constexpr int kEnvelopeRate = 50;  // values a second

void Close(OggVorbis_File* file) {
  ov_clear(file);
  delete file;
}

}  // namespace

// The struct starts zeroed because a throw below still runs Close on it, even when ov_fopen failed
// before filling it in.
SoundDecoder::SoundDecoder(const std::string& path) : file_(new OggVorbis_File{}, Close) {
  if (ov_fopen(DataFiles::FullPath(path).c_str(), file_.get()) != 0 || FrameCount() <= 0 || Channels() > 2) {
    throw ContentError({path}, "the sound is missing or damaged");
  }
}

int SoundDecoder::Channels() const { return ov_info(file_.get(), -1)->channels; }
int SoundDecoder::Rate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }
int64_t SoundDecoder::FrameCount() const { return ov_pcm_total(file_.get(), -1); }

size_t SoundDecoder::Read(std::span<int16_t> samples, bool loop) {
  size_t written = 0;
  for (bool rewound = false; written < samples.size();) {
    const std::span<int16_t> rest = samples.subspan(written);
    const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                               0, 2, 1, nullptr);
    // ov_read gives 0 at the end and a negative number on an error; both rewind when looping and
    // stop otherwise. A rewind that yields no data ends the loop, which would otherwise spin
    // forever.
    if (bytes <= 0 && (!loop || rewound || ov_raw_seek(file_.get(), 0) != 0)) break;
    rewound = bytes <= 0;
    written += std::max(bytes, 0L) / sizeof(int16_t);
  }
  return written;
}

std::vector<int16_t> SoundDecoder::ReadAll() {
  std::vector<int16_t> samples(FrameCount() * Channels());
  samples.resize(Read(samples, false));
  return samples;
}

SoundFile& SoundFile::Of(const Sound& sound) {
  static std::map<std::string, SoundFile> files;
  if (const auto known = files.find(sound.name); known != files.end()) return known->second;
  // Map nodes do not move, so references handed out earlier stay valid as sounds are added.
  return files.emplace(sound.name, SoundFile(sound.Path())).first->second;
}

SoundFile::SoundFile(std::string path) : path_(std::move(path)) {
  const SoundDecoder decoder(path_);
  length_ = static_cast<float>(decoder.FrameCount()) / static_cast<float>(decoder.Rate());
}

float SoundFile::LoudnessAt(float seconds) {
  if (envelope_.empty()) {
    SoundDecoder decoder(path_);
    // At 44100 Hz in stereo a window is 44100 / 50 * 2 = 1764 samples.
    std::vector<int16_t> window(decoder.Rate() / kEnvelopeRate * decoder.Channels());
    while (const size_t count = decoder.Read(window, false)) {
      double energy = 0;
      for (size_t i = 0; i < count; ++i) energy += window[i] * window[i];
      envelope_.push_back(static_cast<float>(std::sqrt(energy / static_cast<double>(count))));
    }
    // The closing zero is what times past the end are clamped to, and it marks even an empty
    // result as computed.
    envelope_.push_back(0);
    // The floor of 1 avoids dividing by zero for a silent sound.
    const float peak = std::max(std::ranges::max(envelope_), 1.0f);
    for (float& value : envelope_) value /= peak;
  }
  return seconds < 0 ? 0 : envelope_[std::min(static_cast<size_t>(seconds * kEnvelopeRate), envelope_.size() - 1)];
}

}  // namespace fm

#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace fm {

/// A picture in memory: RGBA bytes, the top row first. Failures throw std::runtime_error, naming the file.
struct Bitmap {
  static constexpr int kChannels = 4;

  Bitmap() = default;
  /// Transparent black.
  explicit Bitmap(glm::ivec2 size) : size(size), bytes(static_cast<size_t>(size.x) * size.y * kChannels) {}

  static Bitmap Load(const std::filesystem::path& file);
  /// Reads a PNG that is already in memory; `name` is for the error message.
  static Bitmap Decode(std::span<const uint8_t> encoded, std::string_view name);
  void Save(const std::filesystem::path& file) const;

  uint8_t* At(int x, int y) { return &bytes[(static_cast<size_t>(y) * size.x + x) * kChannels]; }
  const uint8_t* At(int x, int y) const { return &bytes[(static_cast<size_t>(y) * size.x + x) * kChannels]; }

  /// Half as wide and high, rounded down but at least one pixel.
  Bitmap Halved() const;
  /// Multiplies colour by alpha, so that filtering leaves no dark fringe around a shape.
  void Premultiply();

  glm::ivec2 size{0};
  std::vector<uint8_t> bytes;
};

}  // namespace fm

#pragma once

#include <optional>
#include <vector>

#include "platform/render/gl/texture.h"
#include "platform/ui/area.h"

namespace fm {

/// One texture for the interface's letters and small pictures, so that a whole screen takes a few draw calls.
class Atlas {
 public:
  Atlas() { Reset(); }

  /// Copies the bitmap in, and gives its texture coordinates. None when it is full: draw what is pending, make room,
  /// and ask again.
  std::optional<Area> Add(const Bitmap& bitmap);
  /// Empties it, and enlarges it if it may.
  void Grow();
  /// Empties it, and keeps its size.
  void Clear();
  /// Empty and small.
  void Reset();
  /// Halves it while what it holds fits in half. What it held is gone when it shrinks, which it tells.
  bool ShrinkToContents();
  const gl::Texture& Texture() const { return *texture_; }

 private:
  /// A stretch of the skyline: the rows from `top` down are free across it.
  struct Span {
    int x;
    int width;
    int top;
  };

  /// The rows that are taken somewhere.
  int Used() const;
  void Renew(int height);

  std::optional<gl::Texture> texture_;
  std::vector<Span> skyline_;  // left to right, over the whole width
};

}  // namespace fm

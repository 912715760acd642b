#pragma once

namespace fm {

/// What a frame cost.
struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace fm

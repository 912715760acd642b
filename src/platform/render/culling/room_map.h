#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/culling/frustum.h"
#include "platform/render/model/room_plan.h"

namespace fm {

/// Which rooms see each other. Every indoor room is a cell, and all that is outdoors is one more.
class RoomMap {
 public:
  static constexpr int kOutdoors = 0;
  static constexpr int kMostCells = 64;
  /// One bit for each cell.
  using Cells = uint64_t;

  /// Where in a camera's picture each cell shows.
  struct Sight {
    ViewArea Of(Cells cells) const;

    std::array<ViewArea, kMostCells> areas;
  };

  struct Opening {
    /// Whether a point lies clearly on the far side, as seen from `cells[side]`.
    bool IsBeyond(int side, Vec3 point) const;

    const Portal* portal = nullptr;
    std::array<int, 2> cells{};
    /// Points from the first cell into the second; zero where the plans leave that open.
    Vec3 outward{0};
    bool closed = false;
  };

  RoomMap() = default;
  /// The plans must outlive the map.
  explicit RoomMap(std::span<const RoomPlan* const> plans);

  int CellOf(const RoomPlan& plan) const;
  int CellAt(Vec3 point) const;
  /// The cells in which `eye` may see something that fills `extent`.
  Cells CellsShowing(const Extent& extent, Vec3 eye) const;

  std::span<Opening> Openings() { return openings_; }

  Sight See(Vec3 eye, const Mat4& worldToClip) const;

 private:
  void AddOpening(const RoomPlan& from, const Portal& portal, std::span<const RoomPlan* const> plans);
  Cells CellsAround(Vec3 eye) const;

  std::vector<const RoomPlan*> indoors_;  // cell 1 onwards, the smallest first
  std::vector<Opening> openings_;
};

}  // namespace fm

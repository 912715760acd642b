/*
 * Finds which rooms can be seen from a point and through what part of the picture. Each indoor
 * plan becomes a cell, all else is the outdoor cell, and portals become openings between two
 * cells. `See` starts in the cells around the eye and spreads through the openings, cutting the
 * view down at each one. `CellsShowing` gives the cells of an object, and `Sight::Of` joins their
 * areas, so both must use the same cell numbers.
 */
#include "platform/render/culling/room_map.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace fm {
namespace {

/// Metres. An eye this near to an opening may have its near plane on the other side.
constexpr float kThreshold = 0.3f;
/// Metres. An eye that has sunk this far into a wall still sees the room.
constexpr float kWallDepth = 0.2f;

constexpr RoomMap::Cells Bit(int cell) { return RoomMap::Cells{1} << cell; }

// The way through an opening: a doorway of 1 by 2 by 0.2 metres gives z. Equal sides favour x,
// then y.
Vec3 ThinnestAxis(const Extent& box) {
  const Vec3 size = box.Size();
  if (size.x <= size.y && size.x <= size.z) return {1, 0, 0};
  return size.y <= size.z ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
}

float HalfDepth(const Extent& box, Vec3 axis) { return glm::dot(box.Size(), glm::abs(axis)) / 2; }

}  // namespace

ViewArea RoomMap::Sight::Of(Cells cells) const {
  ViewArea area;
  // Clearing the lowest bit each time visits every cell in the set: 0b0110 adds areas 1 and 2.
  for (; cells != 0; cells &= cells - 1) area.Add(areas[std::countr_zero(cells)]);
  return area;
}

// True when the point has passed the opening's far face, seen from the cell at `side`. `outward`
// points from `cells[0]` to `cells[1]`.
bool RoomMap::Opening::IsBeyond(int side, Vec3 point) const {
  return glm::dot(point - portal->box.Center(), side == 0 ? outward : -outward) > HalfDepth(portal->box, outward);
}

RoomMap::RoomMap(std::span<const RoomPlan* const> plans) {
  std::ranges::copy_if(plans, std::back_inserter(indoors_), [](const RoomPlan* plan) { return !plan->outdoors; });
  // The outdoor cell needs a place too, so the rooms must number fewer than `kMostCells`.
  if (indoors_.size() >= kMostCells) throw std::runtime_error("the scene has too many rooms");
  // Smallest first, so that `CellAt` finds a closet before the hall around it. This must come
  // before the openings are added, as a cell's number is its position here.
  std::ranges::stable_sort(indoors_, {}, &RoomPlan::Volume);
  for (const RoomPlan* plan : plans) {
    for (const Portal& portal : plan->portals) AddOpening(*plan, portal, plans);
  }
}

void RoomMap::AddOpening(const RoomPlan& from, const Portal& portal, std::span<const RoomPlan* const> plans) {
  const auto to = std::ranges::find(plans, portal.to, &RoomPlan::name);
  // A portal to a name that no plan has leads outdoors.
  Opening opening{&portal, {CellOf(from), to == plans.end() ? kOutdoors : CellOf(**to)}};
  // Both ends can be the same cell, as with two outdoor plans; such an opening would show nothing
  // new.
  if (opening.cells[0] == opening.cells[1]) return;

  const Vec3 axis = ThinnestAxis(portal.box);
  // Reaches past each face by the threshold: for a doorway 0.2 deep, 0.1 + 0.3 = 0.4 metres from
  // its centre. The cells found there tell which way it faces; if they match neither order,
  // `outward` keeps its initial value.
  const Vec3 step = axis * (HalfDepth(portal.box, axis) + kThreshold);
  const std::array sides{CellAt(portal.box.Center() - step), CellAt(portal.box.Center() + step)};
  if (sides == opening.cells) opening.outward = axis;
  if (sides == std::array{opening.cells[1], opening.cells[0]}) opening.outward = -axis;
  openings_.push_back(opening);
}

int RoomMap::CellOf(const RoomPlan& plan) const {
  const auto found = std::ranges::find(indoors_, &plan);
  // Outdoor plans were never put in the list, so they are not found and give the outdoor cell.
  return found == indoors_.end() ? kOutdoors : static_cast<int>(found - indoors_.begin()) + 1;
}

int RoomMap::CellAt(Vec3 point) const {
  const auto found = std::ranges::find_if(indoors_, [&](const RoomPlan* plan) {
    return plan->Overlaps({point, point});
  });
  return found == indoors_.end() ? kOutdoors : CellOf(**found);
}

RoomMap::Cells RoomMap::CellsShowing(const Extent& extent, Vec3 eye) const {
  Cells cells = Bit(CellAt(extent.Center()));
  for (int i = 0; i < std::ssize(indoors_); ++i) {
    if (indoors_[i]->Overlaps(extent)) cells |= Bit(i + 1);
  }
  for (const Opening& opening : openings_) {
    // A thing standing in a two-way opening, such as a door, also counts for the cell on the eye's
    // side, even if it doesn't reach into that room.
    if (opening.portal->oneWay || !opening.portal->box.Overlaps(extent)) continue;
    for (const int side : {0, 1}) {
      if (!opening.IsBeyond(side, eye)) cells |= Bit(opening.cells[side]);
    }
  }
  return cells;
}

RoomMap::Cells RoomMap::CellsAround(Vec3 eye) const {
  Cells cells = 0;
  for (const Opening& opening : openings_) {
    // Inside an opening the eye belongs to both of its cells.
    if (opening.portal->box.DistanceTo(eye) == 0) cells |= Bit(opening.cells[0]) | Bit(opening.cells[1]);
  }
  if (const int cell = CellAt(eye); cell != kOutdoors) return cells | Bit(cell);
  if (cells != 0) return cells;
  for (int i = 0; i < std::ssize(indoors_); ++i) {
    if (indoors_[i]->DistanceTo(eye) < kWallDepth) cells |= Bit(i + 1);
  }
  // In no room and no opening, the eye may be outdoors or sunk into a wall, so both are allowed
  // for.
  return cells | Bit(kOutdoors);
}

RoomMap::Sight RoomMap::See(Vec3 eye, const Mat4& worldToClip) const {
  Sight sight;
  Cells pending = CellsAround(eye);
  for (Cells cells = pending; cells != 0; cells &= cells - 1) sight.areas[std::countr_zero(cells)] = ViewArea::Whole();

  // Areas only grow, and only to the edges of openings, so this ends.
  while (pending != 0) {
    const int cell = std::countr_zero(pending);
    pending &= pending - 1;
    for (const Opening& opening : openings_) {
      if (opening.cells[0] != cell && opening.cells[1] != cell) continue;
      const Extent& box = opening.portal->box;
      // This close, the near plane may already be through the opening, so being closed or passed
      // no longer rules it out.
      const bool near = box.DistanceTo(eye) < kThreshold;
      const bool forwards = opening.cells[0] == cell;
      if (opening.portal->oneWay && !forwards) continue;
      // An eye already past the opening on the far side cannot look through it into that side.
      if (!near && (opening.closed || opening.IsBeyond(forwards ? 0 : 1, eye))) continue;

      const int next = opening.cells[forwards ? 1 : 0];
      const ViewArea before = sight.areas[next];
      // Seen through two doorways, only their overlap counts: -0.2 to 0.3 and 0.1 to 0.6 leave 0.1
      // to 0.3. An empty overlap adds nothing.
      sight.areas[next].Add(ViewArea::Covering(box, worldToClip).Within(sight.areas[cell]));
      // A cell reached again by another way is gone through once more if its area grew, since more
      // may now show beyond it.
      if (sight.areas[next] != before) pending |= Bit(next);
    }
  }
  return sight;
}

}  // namespace fm

/*
 * Bends a way from the navigation mesh round box colliders that can move. The constructor gathers
 * those near the feet and `At` tests a standing place against them. `Avoid` follows the way to
 * find what it touches and where it is free again, and `StepsTowards` searches a grid of cells for
 * a detour to that point. The colliders are held as plain pointers, so an instance must not
 * outlive them.
 */
#include "playtest/player/loose_things.h"

#include <map>
#include <queue>

#include "interaction/doors/door_manual.h"
#include "platform/navigation/navigation.h"
#include "platform/platform.h"

namespace fm::playtest {
namespace {

// Metres.
constexpr float kCell = 0.12f;
constexpr float kLookAhead = 3;
constexpr float kSearchRadius = 4.5f;
constexpr float kOffMesh = 0.07f;
/// A goal that something stands on counts as reached from this far.
constexpr float kNearEnough = 0.7f;

using Cell = std::pair<int, int>;

float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

/// The mesh knows heights only roughly.
std::optional<Vec3> OnMesh(Vec3 point) {
  // The nearest point may lie to the side, at the edge of the mesh. More than 7 cm sideways means
  // that the point itself is off the mesh; otherwise only the height is taken over, and the cell
  // stays on its grid.
  const std::optional<Vec3> nearest = Navigation().NearestPoint(point, 0.5f);
  if (!nearest || FlatDistance(*nearest, point) > kOffMesh) return std::nullopt;
  return Vec3(point.x, nearest->y, point.z);
}

}  // namespace

LooseThings::LooseThings(Vec3 feet, float playerRadius) : feet_(feet), clearance_(playerRadius + 0.02f) {
  for (const Collider* collider : Scenes().FindAll<BoxCollider>()) {
    if (!collider->moves || collider->isTrigger || !collider->IsRunning()) continue;
    const Bounds bounds = collider->WorldBounds();
    const DoorManual* door = collider->Object().GetInParent<DoorManual>();
    // With feet at height 0, a box that ends at 0.3 m or begins at 1.6 m is no obstacle.
    const bool atBodyHeight = bounds.greatest.y > feet.y + 0.35f && bounds.least.y < feet.y + 1.5f;
    const bool solidToPlayer = collider->Object().GetLayer().Name() != "Items";
    // A shut door is left out, since `Walker` opens it. The extra metre takes in things whose
    // centre is outside the search radius but whose edge is inside.
    if (atBodyHeight && solidToPlayer && (!door || door->isOpen) &&
        FlatDistance(bounds.Center(), feet) < kSearchRadius + 1) {
      things_.push_back(collider);
    }
  }
}

const Collider* LooseThings::At(Vec3 feet) const {
  for (const Collider* thing : things_) {
    // In the box's own space its sides line up with the axes even when a door stands askew, so
    // clamping gives the nearest point. With a half size of 0.5 and a local x of 0.7, that point
    // is at 0.5, which leaves a gap of 0.2.
    const Vec3 local = thing->Object().PointToLocal(feet + kUp * 0.8f) - thing->center;
    const Vec3 nearest = thing->center + glm::clamp(local, -thing->HalfSize(), thing->HalfSize());
    if (FlatDistance(thing->Object().PointToWorld(nearest), feet) < clearance_) return thing;
  }
  return nullptr;
}

// `corners` must not be empty. It changes only when a detour is found.
const Collider* LooseThings::Avoid(std::vector<Vec3>& corners) const {
  // Follows the way to the first free point beyond the look-ahead.
  const Collider* obstacle = nullptr;
  Vec3 point = corners.front();
  size_t next = 1;
  for (float travelled = 0; next < corners.size(); travelled += kCell) {
    point = MoveTowards(point, corners[next], kCell);
    if (point == corners[next]) ++next;
    const Collider* touched = At(point);
    // Past the look-ahead, a way with no obstacle so far ends here, even if it touches something
    // now. With an obstacle, it goes on to the first free point, so a door leaf that spans the 3 m
    // mark is passed whole.
    if (travelled > kLookAhead && (!touched || !obstacle)) break;
    if (!obstacle) obstacle = touched;
  }
  if (!obstacle) return nullptr;

  std::vector<Vec3> steps = StepsTowards(point);
  const bool toTheEnd = next == corners.size();
  // A detour must end within 0.36 m of the point where it rejoins the way. Only a blocked end of
  // the way allows 0.7 m.
  if (Distance(steps.back(), point) > (toTheEnd && At(point) ? kNearEnough : 3 * kCell)) return obstacle;
  steps.insert(steps.end(), corners.begin() + static_cast<std::ptrdiff_t>(next), corners.end());
  corners = std::move(steps);
  return nullptr;
}

std::vector<Vec3> LooseThings::StepsTowards(Vec3 goal) const {
  struct Visit {
    Vec3 point;
    Cell from;
  };
  // Cells count from the player, who may be pressed against something: the first step is always allowed.
  const Cell start{0, 0};
  // Marks the cells already reached and links each to the one before it; the start links to
  // itself.
  std::map<Cell, Visit> visits{{start, {feet_, start}}};
  using Entry = std::pair<float, Cell>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.emplace(0, start);
  Cell best = start;
  for (; !open.empty() && Distance(visits[best].point, goal) > kCell;) {
    const auto [cost, cell] = open.top();
    open.pop();
    const Vec3 here = visits[cell].point;
    // Remembers the nearest cell so far, so that a goal out of reach still yields a way towards
    // it.
    if (Distance(here, goal) < Distance(visits[best].point, goal)) best = cell;
    for (const auto& [x, z] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const Cell neighbour{cell.first + x, cell.second + z};
      const Vec3 step = Vec3(x, 0, z) * kCell;
      if (visits.contains(neighbour) || FlatDistance(here + step, feet_) > kSearchRadius) continue;
      const std::optional<Vec3> point = OnMesh(here + step);
      if (cell != start && (!point || At(*point))) continue;
      visits[neighbour] = {point.value_or(here + step), cell};
      open.emplace(cost + Length(step), neighbour);
    }
  }
  // Follows the links back to the start, then reverses. The first step is thus where the player
  // stands, which `Walker::Plan` skips.
  std::vector<Vec3> steps{visits[best].point};
  for (; best != start; best = visits[best].from) steps.push_back(visits[visits[best].from].point);
  std::ranges::reverse(steps);
  return steps;
}

}  // namespace fm::playtest

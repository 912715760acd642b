#pragma once

#include <string>
#include <vector>

#include "platform/render/model/extent.h"

namespace fm {

/// The two terms that light is baked in. 1 shows a surface in its own colour.
struct BakedLight {
  Vec3 day{1};
  Vec3 lamp{0};
};

/// Baked light at the points of a lattice, for whatever moves.
struct LightGrid {
  /// Outside the box it gives the nearest light inside. An empty grid gives plain daylight.
  BakedLight Sample(Vec3 point) const;

  Extent box;
  glm::ivec3 size{0};
  std::vector<BakedLight> samples;  // x fastest, then y, then z
};

/// An opening through which another room is seen.
struct Portal {
  std::string to;
  Extent box;
  std::string door;     // the leaf that hides the opening while it rests closed, or empty
  bool oneWay = false;  // the other room does not see this one
};

/// What a room's model says about the room, in world coordinates.
struct RoomPlan {
  /// 0 for a point inside.
  float DistanceTo(Vec3 point) const;
  bool Overlaps(const Extent& extent) const;
  float Volume() const;

  std::string name;
  std::vector<Extent> boxes;
  bool outdoors = false;
  std::vector<Portal> portals;
  LightGrid light;
};

}  // namespace fm

#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace fm::playtest {

/// The open doors, cupboard leaves and drawers around the player, of which the navigation mesh knows nothing.
class LooseThings {
 public:
  LooseThings(Vec3 feet, float playerRadius);

  /// The one that a player standing there would touch, if any.
  const Collider* At(Vec3 feet) const;
  /// Bends the next few metres of a way round them. Gives the one that leaves no way round, if there is such a one.
  const Collider* Avoid(std::vector<Vec3>& corners) const;

 private:
  /// Steps from the player towards `goal`, ending as near to it as one can get.
  std::vector<Vec3> StepsTowards(Vec3 goal) const;

  Vec3 feet_;
  float clearance_;
  std::vector<const Collider*> things_;
};

}  // namespace fm::playtest

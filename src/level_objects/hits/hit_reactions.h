#pragma once

#include "level_objects/hits/item_hit_reaction.h"

namespace fm {

/// Makes her wince and complain, but only in the face, and does not hold her up.
class SmallItemsHitReaction : public ItemHitReaction {
 public:
  void OnTriggerEntered(Collider& other) override;
};

/// Knocks her out of whatever she was doing, a chase included.
class BigItemsHitReaction : public ItemHitReaction {
 public:
  void OnTriggerEntered(Collider& other) override;
};

class CakeHitReaction : public ItemHitReaction {
 public:
  void OnTriggerEntered(Collider& other) override;
};

}  // namespace fm

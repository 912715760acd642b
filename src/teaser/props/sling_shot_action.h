#pragma once

#include "teaser/props/prop_generic_reaction.h"

namespace fm {

class Animator;
class ThrowItemFromSling;

/// Shoots a berry at the place for a splat that is nearest to the tap.
class SlingShotAction : public PropGenericReaction {
 public:
  static void Describe(Type<SlingShotAction>& type);
  void ApplyObject(const RayHit& hit) override;

  Ref<ThrowItemFromSling> throwItemFromSlingObj;
  Ref<Animator> slingAnimator;
  // Seconds from the tap until the sling is put away.
  float DisableTimeForFace = 3;
  float DisableTimeForBody = 3;
  Vec3 pointToThrow{0};

 private:
  Routine FollowBerry(std::string bodyPart);
  void DisableObject();
};

/// Loads the sling with one of its berries, which the sling's clip lets go.
class ThrowItemFromSling : public Component {
 public:
  static void Describe(Type<ThrowItemFromSling>& type);

  void ThrowItemToTeacher();
  /// Empty once it has burst.
  Ref<SceneObject> Berry() const { return items[itemIndex]; }

  void OnEnabled() override;
  void OnDestroyed() override;

  /// In the order of the berries' splats.
  std::vector<Ref<SceneObject>> items;
  Ref<SlingShotAction> slingShotAction;
  int itemIndex = 0;
};

}  // namespace fm

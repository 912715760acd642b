#pragma once

#include "interaction/items/item_collection.h"

namespace fm {

class Animator;

/// An item that plays an animation once it is placed.
class LevelBasedItemCollection : public ItemCollection {
 public:
  static void Describe(Type<LevelBasedItemCollection>& type);

  void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;
  void AnimateObject();
  /// 1 shows its particles; anything else hides them.
  void Toggle_Particle(int i);

  std::string animatorParameter = "Animate";
  float DisableTime = 3;  // seconds after the animation begins
  bool DisableAfterApply = false;
  Ref<SceneObject> particleToShow;

 protected:
  void InitInteractable() override;

 private:
  void CheckDisabling() { Object().SetActive(!DisableAfterApply); }

  Ref<Animator> anim;
};

}  // namespace fm

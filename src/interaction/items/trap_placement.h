#pragma once

#include "interaction/items/item_collection.h"

namespace fm {

/// The bear trap. Lying armed it bites whoever steps in; carried, and for a second after, it is harmless.
class TrapPlacement : public ItemCollection {
 public:
  static void Describe(Type<TrapPlacement>& type);

  /// It has bitten the player: it snaps shut and soon vanishes.
  void MarkBearTrapUsed();
  void DropItem(bool isOnlyExcluding) override;
  void ApplyObjectOnPoint(Vec3 point, float time, Vec3 eulerAngles, bool FollowRotation) override;

  /// The trigger that the teacher sets off; switched on once the player has set the trap down.
  Ref<SceneObject> MordraDetection;
  /// Its world rotation when it lies ready.
  Vec3 desiredEulerAngle{-90, 0, 0};
  Ref<SceneObject> bearTrapRightSaw;
  Ref<SceneObject> bearTrapLeftSaw;
  /// The local angles of the shut right jaw; the left one mirrors them.
  Vec3 shutAngle{0, -90, 0};
  bool CanDamage = true;
  bool UseExpliScale = false;
  Vec3 explicitScale{1};

 protected:
  void OnTaken() override;

 private:
  void Arm(float detectionDelay);
  void EnableDamage() { CanDamage = true; }
  void EnableEnemyDetection();
};

}  // namespace fm

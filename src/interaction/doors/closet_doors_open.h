#pragma once

#include "interaction/doors/hinged_prop.h"

namespace fm {

class ChockeyLocked;

/// A cupboard or the fridge. One with a trigger opens for the teacher the first time that she passes.
class ClosetDoorsOpen : public HingedProp {
 public:
  static void Describe(Type<ClosetDoorsOpen>& type);

  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  Ref<fm::ChockeyLocked> LockOnChockey;
  bool isTeacherOpenedDoor = false;
  /// She shuts it whenever she leaves it open.
  bool isFridgeDoor = false;

 protected:
  void AdoptPlaceholderValues(Collider& other) override;
};

}  // namespace fm

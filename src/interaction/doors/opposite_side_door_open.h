#pragma once

#include "platform/scene/component.h"

namespace fm {

/// A trigger on one side of a door, which makes the door swing away from whoever comes from there.
class OppositeSideDoorOpen : public Component {
 public:
  static void Describe(Type<OppositeSideDoorOpen>& type);

  void OnTriggerEntered(Collider& other) override;

  Vec3 doorOpen{0};
};

}  // namespace fm

#include "platform/physics/character_mover.h"

#include "platform/content/type.h"
#include "platform/physics/mover_sweep.h"

namespace fm {

REGISTER_COMPONENT(CharacterMover);

void CharacterMover::Describe(Type<CharacterMover>& type) {
  type.Base<CapsuleCollider>();
  type.Field("stepHeight", &CharacterMover::stepHeight).AtLeast(0.05f);
  type.Field("steepestSlope", &CharacterMover::steepestSlope).Within(0, 70);
}

CharacterMover::CharacterMover() { moves = true; }

void CharacterMover::Move(Vec3 displacement) {
  // At time scale 0 every move is nothing, and must not cost the mover its ground.
  if (IsRunning() && displacement != Vec3(0)) MoverSweep(Physics().Scene(), *this).Move(displacement);
}

}  // namespace fm

#include "multiplayer/avatar/movement_controller_multiplayer.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(MovementControllerMultiplayer);

void MovementControllerMultiplayer::Describe(Type<MovementControllerMultiplayer>& type) {
  type.Field("mainCamera", &MovementControllerMultiplayer::mainCamera);
  type.Field("isActive", &MovementControllerMultiplayer::isActive);
  type.Field("isSprint", &MovementControllerMultiplayer::isSprint);
}

}  // namespace fm

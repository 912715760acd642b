#include "multiplayer/world/interactable_multiplayer.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InteractableMultiplayer);

}  // namespace fm

#include "multiplayer/screens/multiplayer_ui_controller.h"

#include "core/hud/crosshair.h"
#include "platform/platform.h"
#include "platform/ui/button.h"

namespace fm {

REGISTER_COMPONENT(MultiplayerUIController);

void MultiplayerUIController::Describe(Type<MultiplayerUIController>& type) {
  type.Field("DoorOpenCloseButton", &MultiplayerUIController::DoorOpenCloseButton);
  type.Field("crosshair", &MultiplayerUIController::crosshair);
  type.Field("pauseScreen", &MultiplayerUIController::pauseScreen);
  type.Field("ThiefSecondaryCamera", &MultiplayerUIController::ThiefSecondaryCamera);
  type.Field("NeighbourSecondaryCamera", &MultiplayerUIController::NeighbourSecondaryCamera);
}

void MultiplayerUIController::ChangeCrossHairToHighlightedModeMultiplayer(bool focused) {
  if (crosshair) crosshair->SetFocused(focused);
}

void MultiplayerUIController::Toggle_Interact_Btn(bool usable) {
  if (DoorOpenCloseButton) DoorOpenCloseButton->usable = usable;
}

}  // namespace fm

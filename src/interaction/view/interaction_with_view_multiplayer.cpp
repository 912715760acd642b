/*
 * Shows or hides the interact button on the match's screen as the throw is offered or withdrawn,
 * and does nothing without one.
 */
#include "interaction/view/interaction_with_view_multiplayer.h"

#include "interaction/surroundings.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(InteractionWithViewMultiplayer);

void InteractionWithViewMultiplayer::OfferThrow(bool b) {
  if (MultiplayerUIController* screen = Surroundings::MatchScreen()) screen->Toggle_Interact_Btn(b);
}

}  // namespace fm

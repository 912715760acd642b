/*
 * Links the rematch popups to the match. The invitation's buttons and the asking popup's OK are
 * passed on to GameManagerMultiplayer, which decides what they lead to. Only the countdown acts by
 * itself: when it runs out, it hides its popup, takes the controls away and disconnects.
 */
#include "multiplayer/ending/rematch_popups.h"

#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(ReplayConfirmation);
REGISTER_COMPONENT(RematchConfirmationPopup);
REGISTER_COMPONENT(ReplayPopUp);

void ReplayConfirmation::Describe(Type<ReplayConfirmation>& type) {
  type.Field("Timer", &ReplayConfirmation::Timer).Required();
}

Routine ReplayConfirmation::Lapse() {
  constexpr int kPatience = 10;  // seconds
  Timer->text = std::to_string(kPatience);
  // Ten passes of one second each make up the wait; the text is only a display and decides
  // nothing.
  for (int count = kPatience; count > 0; --count) {
    co_await Seconds(1);
    Timer->text = std::to_string(count);
  }
  Object().SetActive(false);
  // Returns at once if this device has no avatar, and the disconnection follows all the same.
  GameManagerMultiplayer::Instance->DisableControls();
  MatchConnectionManager::instance->DisableConnection();
}

void RematchConfirmationPopup::Describe(Type<RematchConfirmationPopup>& type) {
  type.Action("RematchAccept", &RematchConfirmationPopup::RematchAccept);
  type.Action("RematchDecline", &RematchConfirmationPopup::RematchDecline);
}

void RematchConfirmationPopup::RematchAccept() { GameManagerMultiplayer::Instance->InvitePopupOkPressed(); }
void RematchConfirmationPopup::RematchDecline() { GameManagerMultiplayer::Instance->InvitePopupCancelPressed(); }

void ReplayPopUp::Describe(Type<ReplayPopUp>& type) {
  type.Action("OkPressed", &ReplayPopUp::OkPressed);
  type.Action("CancelPressed", &ReplayPopUp::CancelPressed);
}

// Through the match, which takes an answer only to an invitation that it knows of.
void ReplayPopUp::OkPressed() { GameManagerMultiplayer::Instance->ReplayClicked(); }

}  // namespace fm

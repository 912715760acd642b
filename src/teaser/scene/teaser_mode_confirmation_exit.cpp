/*
 * Stops the game clock whenever the popup's object is enabled; `NoPressed` sets it back to normal
 * speed and hides the object again.
 */
#include "teaser/scene/teaser_mode_confirmation_exit.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(TeaserModeConfirmationExit);

void TeaserModeConfirmationExit::Describe(Type<TeaserModeConfirmationExit>& type) {
  type.Action("NoPressed", &TeaserModeConfirmationExit::NoPressed);
}

void TeaserModeConfirmationExit::OnEnabled() { Clock().SetScale(0); }

void TeaserModeConfirmationExit::NoPressed() {
  Clock().SetScale(1);
  Object().SetActive(false);
}

}  // namespace fm

/*
 * Waits two seconds from its own enabling, whenever the message itself appeared, and then hides
 * the message.
 */
#include "front_end/widgets/disable_message.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(DisableMessage);

void DisableMessage::Describe(Type<DisableMessage>& type) {
  type.Field("ToastMessage", &DisableMessage::ToastMessage).Required();
}

Routine DisableMessage::HideLater() {
  co_await Seconds(2);
  ToastMessage->SetActive(false);
}

}  // namespace fm

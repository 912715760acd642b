#pragma once

#include "platform/scene/component.h"

namespace fm {

/// On a popup that stops the game clock while it asks.
class TeaserModeConfirmationExit : public Component {
 public:
  static void Describe(Type<TeaserModeConfirmationExit>& type);

  void NoPressed();
  void OnEnabled() override;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Hides a message two seconds after it was shown.
class DisableMessage : public Component {
 public:
  static void Describe(Type<DisableMessage>& type);

  void OnEnabled() override { Start(HideLater()); }

  Ref<SceneObject> ToastMessage;

 private:
  Routine HideLater();
};

}  // namespace fm

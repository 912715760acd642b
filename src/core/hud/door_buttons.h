#pragma once

#include "platform/scene/component.h"

namespace fm {

class DoorManual;

/// A pair of buttons for a door that does not use the interact button. On level 1 the first of them is taught.
class DoorButtons : public Component {
 public:
  static void Describe(Type<DoorButtons>& type);

  void ShowOpen(DoorManual* door);
  void ShowClose(DoorManual* door);
  void Hide(const DoorManual* door);
  void Press();

  Ref<SceneObject> doorOpenButton, doorCloseButton;
  /// Points at the open button while the game waits for it.
  Ref<SceneObject> pointer;

 private:
  void ShowButtons(bool open, bool close);

  Ref<DoorManual> currentDoor_;
};

}  // namespace fm

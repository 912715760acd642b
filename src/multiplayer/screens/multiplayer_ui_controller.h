#pragma once

#include "platform/scene/component.h"

namespace fm {

class Button;
class Crosshair;

/// The screens of the online match.
class MultiplayerUIController : public Component {
 public:
  static void Describe(Type<MultiplayerUIController>& type);

  void OnPauseBtnPressed() { pauseScreen->SetActive(true); }
  void ChangeCrossHairToHighlightedModeMultiplayer(bool focused);
  void Toggle_Interact_Btn(bool usable);

  Ref<Button> DoorOpenCloseButton;
  Ref<Crosshair> crosshair;
  Ref<SceneObject> pauseScreen;
  Ref<SceneObject> ThiefSecondaryCamera, NeighbourSecondaryCamera;
};

}  // namespace fm

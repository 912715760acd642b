#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The first scene: it leads to the menu after half a second of game time.
class Splash : public Component {
 public:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void LoadMainMenuScene();
};

}  // namespace fm

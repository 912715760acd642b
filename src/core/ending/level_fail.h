#pragma once

#include "core/ending/end_screen.h"
#include "core/hud/level_fail_case.h"

namespace fm {

/// The fail screen. It stores nothing.
class LevelFail : public EndScreen {
 public:
  static void Describe(Type<LevelFail>& type);
  void OnEnabled() override;

  /// Set by the HUD before the screen is shown.
  LevelFailCase levelFailCase = LevelFailCase::PrankFailed;
  Ref<SceneObject> prankFailPopup, prankDetectedPopup;
};

}  // namespace fm

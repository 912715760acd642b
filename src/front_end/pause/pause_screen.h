#pragma once

#include "platform/scene/component.h"

namespace fm {

/// While it is shown, a story level stands still and is silent.
class PauseScreen : public Component {
 public:
  static void Describe(Type<PauseScreen>& type);

  void OnResumePressed();
  void OnHomePressed();
  void OnRetryPressed();
  /// Restarts the level without the loading scene.
  void LoadGamePlay();

  void OnEnabled() override;
  /// The back key resumes, as the resume button does.
  void OnFrame() override;
  void OnDisabled() override;

  /// Hidden while paused.
  Ref<SceneObject> hudItem;
  /// What covers the scene on the way to the menu, and on the way to a new try.
  Ref<SceneObject> waitBG, ObjectiveScreen;

 private:
  void ShowLevelOverlays(bool shown) const;
  void LoadMenu();
};

}  // namespace fm

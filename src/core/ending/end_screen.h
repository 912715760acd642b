#pragma once

#include "platform/scene/component.h"

namespace fm {

/// What the win screen and the fail screen share: the ways out of a level.
class EndScreen : public Component {
 public:
  static void Describe(Type<EndScreen>& type);

  void OnHomePressed();
  virtual void OnRetryPressed() { LeaveForLoadingScene(); }

  // These also release the pause of all sound.
  void LoadMenu();
  void LoadGamePlay();
  void LoadEpisode3GamePlay();

  /// What covers the scene on the way to another level, and to the menu.
  Ref<SceneObject> waitBG, waitBGSimple;
  /// The screen's own music, below it so that it can play on when the screen gives way.
  Ref<SceneObject> music;

 protected:
  void LeaveForLoadingScene();

 private:
  void GiveWayTo(SceneObject& cover);
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;

/// Offers the caught player an escape for a video, until its bar has drained.
class ReviveScreen : public Component {
 public:
  static void Describe(Type<ReviveScreen>& type);

  void WatchRadForRevive();
  void ReviveAfterRad();
  void ContinueLevelFail();

  void OnEnabled() override;

  Ref<SceneObject> pointForEnemyRespawn;
  Ref<Image> reviveFiller;
  /// Its video is playing, for which the bar waits.
  bool isReviveStart = false;

 private:
  Routine CountDown();
  static void FreePlayer();
  void SendTeacherAway();
};

}  // namespace fm

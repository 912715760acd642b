#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Levels and matches share a scene. This switches it to one or the other before anything else in it wakes.
class GameModeController : public Component {
 public:
  static void Describe(Type<GameModeController>& type);
  void OnCreated() override;

  Ref<SceneObject> SinglePlayerObjects;
  /// Built only for a match, so that a level does not pay for them.
  std::vector<Template> MultiplayerObject;
  Ref<SceneObject> SinglePlayerHUD;
  std::vector<Ref<SceneObject>> ObjectsToOffInMultiplayer;
  Ref<SceneObject> Env;
};

}  // namespace fm

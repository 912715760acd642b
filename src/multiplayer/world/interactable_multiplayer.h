#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// The gift box that the intruder has come for.
class InteractableMultiplayer : public Component {
 public:
  static void Describe(Type<InteractableMultiplayer>& type);

  /// Gives the interact button to the box while it is under the crosshair.
  void GiftBoxDetected(bool isDetected);
  void onCollection();
  /// Brings it back for a rematch.
  void Restore();

  void OnCreated() override;
  void OnTriggerEntered(Collider& other) override;

  /// Its number in design events.
  int ObjectID = 1;
  bool showLevelComplete = false;
  Ref<SceneObject> interactionBtn;
  /// The child that flies to him.
  Ref<SceneObject> mObject;
  Ref<Collider> objCol;
  Ref<Text> AssistantText;
  bool alreadyDetected = false;

 private:
  Routine Fly();
  /// The other device's word that it has been taken.
  void ObjectCollected();

  Ref<SceneObject> playerCam;
};

}  // namespace fm

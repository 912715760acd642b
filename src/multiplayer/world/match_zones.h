#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// A way out. The exits are there only once the gift box has been taken.
class ExitColliders : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;
};

/// Tells the intruder, once, that he has found the room with the gift box.
class RoomEnterCheck : public Component {
 public:
  static void Describe(Type<RoomEnterCheck>& type);
  void OnTriggerEntered(Collider& other) override;

  Ref<Text> AssistantText;
};

}  // namespace fm

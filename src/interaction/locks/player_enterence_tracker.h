#pragma once

#include "platform/scene/component.h"

namespace fm {

NAMED_ENUM(EnterenceType, door = 1, window);

/// A trigger inside a door or window, by which the house remembers where the player came in.
class PlayerEnterenceTracker : public Component {
 public:
  static void Describe(Type<PlayerEnterenceTracker>& type);

  void OnCheck() const override;
  void OnTriggerEntered(Collider& other) override;

  EnterenceType enterenceType = EnterenceType::door;
  /// Its index among the lock manager's doors or windows.
  int enterenceId = 0;
};

}  // namespace fm

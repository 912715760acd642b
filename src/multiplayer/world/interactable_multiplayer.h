#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The gift box of the online match.
class InteractableMultiplayer : public Component {
 public:
  void GiftBoxDetected(bool isDetected) { isDetected_ = isDetected; }

 private:
  bool isDetected_ = false;
};

}  // namespace fm

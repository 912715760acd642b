#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The stun gun: it spends a stored charge to freeze the teacher, if she is near.
class StunnModule : public Component {
 public:
  static void Describe(Type<StunnModule>& type);

  /// The stun button.
  void Stunned();
  /// The end of a stun.
  void StartMovement();
  /// Thaws her early, and resumes nothing.
  void BreakStun();

 private:
  void SetStunned(bool isStunned);

  bool isStunned_ = false;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// A coin or a star that flies off whenever it is shown, then hides and goes back to where it began.
class CoinsAnimation : public Component {
 public:
  static void Describe(Type<CoinsAnimation>& type);

  void MoveUiElement(Vec2 position);
  void DestroyObject();

  void OnCreated() override { startPos = Object().LocalPosition(); }
  void OnEnabled() override;

  /// A pixel of the screen for a star, else a local position.
  Vec2 finalPosition{0};
  float time = 1;   // seconds
  float Delay = 0;  // seconds
  bool isStar = false;

 private:
  Routine Fly();

  Vec3 startPos{0};
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;

/// The mark in the middle of the view, which lights up on what can be used.
class Crosshair : public Component {
 public:
  static void Describe(Type<Crosshair>& type);

  void SetFocused(bool focused);
  bool IsFocused() const { return isCrossHairFocused_; }

  std::vector<Ref<Image>> images;
  Color normalCrosshairColor;
  Color focusedCrosshairColor{1, 0, 0, 1};
  float normalSize = 1;
  float focusedSize = 1.5f;

 private:
  bool isCrossHairFocused_ = false;
};

}  // namespace fm

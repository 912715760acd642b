#pragma once

#include "platform/ui/element.h"

namespace fm {

/// Fades its object and everything in it together.
class Opacity : public Element {
 public:
  static void Describe(Type<Opacity>& type);

  void Shade(Appearance& appearance) const override { appearance.tint.a *= Clamp01(alpha); }

  float alpha = 1;
};

}  // namespace fm

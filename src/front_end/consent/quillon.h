#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The link to the publisher's own privacy page.
class Quillon : public Component {
 public:
  static void Describe(Type<Quillon>& type);

  void OnToUrl();
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Types its object's text anew each time that it is shown, and then silences the typing sound there.
class TypeWriterText : public Component {
 public:
  void OnEnabled() override { Start(TypeAnew()); }

 private:
  Routine TypeAnew();
};

}  // namespace fm

#include "platform/platform.h"
#include "platform/ui/element.h"

namespace fm {

/// Lets touches through its object while that is hidden.
class IgnoreUiRaycastWhenInactive : public Component, public TouchFilter {
 public:
  bool MayBeHit() const override { return Object().IsActive(); }
};

REGISTER_COMPONENT(IgnoreUiRaycastWhenInactive);

}  // namespace fm

/*
 * Registers Trap, named through its Frightmark_5 scope, as a component.
 */
#include "interaction/items/trap.h"

#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Frightmark_5::Trap);

}  // namespace fm

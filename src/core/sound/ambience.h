#pragma once

#include "platform/timing/routine.h"

namespace fm {

/// Routines that move the volume of the object named "Ambience Sound", a step at a time.
namespace Ambience {

Routine LowerTo(float volume);
Routine RaiseTo(float volume, float delay);

}  // namespace Ambience

}  // namespace fm

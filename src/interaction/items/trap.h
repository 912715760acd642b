#pragma once

#include "@OBSERVABLE@.h"

namespace fm::Frightmark_5 {

/// Marks an observable item as a trap, which the teacher notices even during a chase.
class Trap : public EnemyObserveableItem {};

}  // namespace fm::Frightmark_5

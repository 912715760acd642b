#pragma once

namespace fm {

class NeighbourController;

/// Stages the catch: she looms over the frozen player, and a moment later he is offered a revive or has lost.
void CatchPlayer(NeighbourController& teacher);

}  // namespace fm

#pragma once

#include "playtest/session.h"

namespace fm::playtest {

/// Taps the way from the menu into a level, until the player has control.
void EnterLevel(Session& session, int episode, int level);
/// Walks, looks and taps at random.
void Roam(Session& session, float seconds);

}  // namespace fm::playtest

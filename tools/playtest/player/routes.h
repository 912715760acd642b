#pragma once

#include "playtest/session.h"

namespace fm::playtest {

/// Taps the way from the menu into a level, until the player has control.
void EnterLevel(Session& session, int episode, int level);
/// Walks, looks and taps at random. One who `stays` keeps to the level or mode that he is in, and stops if it ends.
void Roam(Session& session, float seconds, bool stays);

}  // namespace fm::playtest

#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/script/line.h"
#include "playtest/session.h"

namespace fm::playtest {

/// A line that was understood, ready to run.
using Step = std::function<void(Session&)>;
/// For each command, what reads the rest of its line.
using Commands = std::map<std::string, Step (*)(Line&)>;

/// set, clock, start, quit, ...
Commands DeviceCommands();
/// wait, until, expect, shot, print
Commands WatchingCommands();
/// tap, swipe, back, ...
Commands GestureCommands();
/// enter, stick, walk, look, use, roam, ...
Commands PlayerCommands();

/// A step that gives input: the game must run, and `event` conditions count from its beginning.
inline Step GivesInput(Step step) {
  return [step = std::move(step)](Session& session) {
    session.NeedGame();
    session.ForgetEvents();
    step(session);
  };
}

}  // namespace fm::playtest

#pragma once

#include <functional>
#include <string>

#include "playtest/script/line.h"
#include "playtest/session.h"

namespace fm::playtest {

struct Verdict {
  bool holds = false;
  /// What was found instead, for the message of a failure.
  std::string found = {};
};

using Condition = std::function<Verdict(Session&)>;

Condition ParseCondition(Line& line);
/// `3` is an integer, `3.0` a float, and anything else or in quotes a text.
StoredSettings::Value ParseValue(const Word& word);

}  // namespace fm::playtest

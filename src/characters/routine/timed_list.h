#pragma once

#include <vector>

namespace fm {

/// Things to switch, each after a delay of its own. Content writes `{Bang: 1.5, Smoke: 2}`, or `[Bang, Smoke]` for no
/// delay; the file that declares such a field includes timed_list_codec.h.
template <class T>
struct TimedList {
  struct Entry {
    T what{};
    float delay = 0;  // seconds
  };

  std::vector<Entry> entries;
};

}  // namespace fm

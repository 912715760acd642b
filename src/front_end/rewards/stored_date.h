#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/timing/device_clock.h"

namespace fm {

/// As the profile holds a time: "2026-01-05 08:00:00".
inline std::string StoredDateText(DateTime time) {
  std::string text = time.ToString();
  std::ranges::replace(text, 'T', ' ');
  return text;
}

/// Empty for a text that is no date and time.
inline std::optional<DateTime> ReadStoredDate(std::string text) {
  std::ranges::replace(text, ' ', 'T');
  return DateTime::Parse(text);
}

}  // namespace fm

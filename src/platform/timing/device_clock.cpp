/*
 * Turns dates into seconds since 1970 and back, and tells the local time from the machine or from
 * a clock that was set. The seconds count local wall time, so splitting them applies no zone.
 * Parse goes through From, which refuses impossible dates.
 */
#include "platform/timing/device_clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/timing/game_clock.h"

namespace fm {

std::optional<DateTime> DateTime::From(const Fields& fields) {
  using namespace std::chrono;
  const auto within = [](int value, int least, int greatest) { return value >= least && value <= greatest; };
  if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year(fields.year) / fields.month / fields.day;
  // Catches what the ranges let through, such as 2025-02-29.
  if (!date.ok()) return std::nullopt;
  // 1970-01-02T01:00:00 gives 1 * 86400 + 3600 = 90000.
  return DateTime{sys_days(date).time_since_epoch().count() * kSecondsInDay + fields.hour * 3600 + fields.minute * 60 +
                  fields.second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::tm parts{};
  const std::string terminated(text);
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
  // Text left over after the seconds makes the whole invalid.
  if (!rest || *rest != '\0') return std::nullopt;
  return From({parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec});
}

DateTime::Fields DateTime::Split() const {
  std::tm parts{};
  const std::time_t time = seconds;
  gmtime_r(&time, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string DateTime::ToString() const {
  const Fields f = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

// The double remainder keeps times before 1970 right: for -1 it is 86399, which gives -86400, the
// start of 1969-12-31.
DateTime DateTime::Midnight() const { return {seconds - (seconds % kSecondsInDay + kSecondsInDay) % kSecondsInDay}; }

DateTime DeviceClock::Now() const {
  if (setTime_) return {static_cast<int64_t>(std::floor(*setTime_))};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset makes the count local, as Split expects.
  return {now + local.tm_gmtoff};
}

void DeviceClock::Skip(double seconds) {
  if (setTime_) *setTime_ += seconds;
}

// Real time, so a set clock runs on while game time is held or scaled.
void DeviceClock::BeginFrame() { Skip(Clock().RealDelta()); }

}  // namespace fm

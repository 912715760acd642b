#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/system.h"

namespace fm {

/// A date and time as the device's clock shows them, without a zone.
struct DateTime {
  static constexpr int64_t kSecondsInDay = 86400;

  struct Fields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  int64_t seconds = 0;  // since 1970-01-01T00:00:00 on that clock

  /// Empty for a date that does not exist.
  static std::optional<DateTime> From(const Fields& fields);
  /// Reads "2026-01-05T08:00:00".
  static std::optional<DateTime> Parse(std::string_view text);

  Fields Split() const;
  std::string ToString() const;
  DateTime Midnight() const;
  DateTime Plus(int64_t moreSeconds) const { return {seconds + moreSeconds}; }
  auto operator<=>(const DateTime&) const = default;
};

/// The device's local date and time: the machine's own until it is set, and from then on running with the frames.
class DeviceClock : public System {
 public:
  DateTime Now() const;
  void Set(DateTime now) { setTime_ = static_cast<double>(now.seconds); }
  /// Time that passes without frames, as in the background. Only for a clock that was set.
  void Skip(double seconds);

  void BeginFrame() override;

 private:
  std::optional<double> setTime_;
};

inline DeviceClock& Calendar() { return Use<DeviceClock>(); }

}  // namespace fm

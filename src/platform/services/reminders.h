#pragma once

#include <cstdint>
#include <string>

#include "platform/base/named_enum.h"
#include "platform/math/math.h"
#include "platform/scene/system.h"

namespace fm {

NAMED_ENUM(ReminderIcon, Bell, Clock, Event, Heart, Message, Star);

/// A notification for later.
struct Reminder {
  int64_t delay = 0;  // seconds
  std::string title;
  std::string message;
  ReminderIcon smallIcon = ReminderIcon::Bell;
  Color smallIconColor;
  /// Empty for the app's own icon.
  std::string largeIcon = {};
  std::string ticker = {};
  int id = 0;
  bool sound = true;
  bool vibrate = true;
  bool light = true;
};

/// The device's scheduler of local notifications.
class ReminderScheduler : public System {
 public:
  virtual void Send(const Reminder& reminder) = 0;
  virtual void CancelAll() = 0;
};

/// The desktop's: it logs the reminders and lists them in the profile, as JSON records of due time, title and message.
class ProfileReminders : public ReminderScheduler {
 public:
  static constexpr const char* kKey = "PendingReminders";

  void Send(const Reminder& reminder) override;
  void CancelAll() override;
};

}  // namespace fm

#pragma once

#include "core/utility/singelton_base.h"
#include "platform/services/reminders.h"

namespace fm {

struct LocalPushNotificationHandler {
  LocalPushNotificationHandler() = delete;

  /// Delays are seconds.
  static void DefaultNotification(int64_t delay, std::string title, std::string message, Color smallIconColor,
                                  ReminderIcon smallIcon);
  /// One with a green heart, sound, vibration and light.
  static void ScheduleCustom(int64_t delay, std::string title, std::string message, std::string ticker);
  static void CancelAll() { Use<ReminderScheduler>().CancelAll(); }
};

/// Calls the player back during the week after the app has gone to the background.
class LocalNotificationManager : public SingeltonBase<LocalNotificationManager> {
 public:
  void OnStarted() override;
  void OnAppPaused(bool paused) override;
};

}  // namespace fm

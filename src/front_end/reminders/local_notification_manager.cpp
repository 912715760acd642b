/*
 * Books reminders when the app goes to the background and withdraws them when it returns. Each
 * pause cancels first and then books the whole week afresh, so nothing piles up.
 * LocalNotificationManager decides what is sent and when, and LocalPushNotificationHandler hands
 * it to the platform's scheduler. CancelAll makes no distinction, so it also drops what was booked
 * through ScheduleCustom.
 */
#include "front_end/reminders/local_notification_manager.h"

#include <array>
#include <limits>

#include "platform/platform.h"
#include "platform/timing/device_clock.h"

namespace fm {

namespace {

constexpr int64_t kDay = DateTime::kSecondsInDay;
// Nine in the morning, as seconds after midnight.
constexpr int64_t kGiftTimeOfDay = 9 * 3600;
// Days counted from today, which is 0.
constexpr std::array kDaysWithGiftReminder = {0, 2, 3, 4, 5, 6, 7};
/// One for each day, from tomorrow on.
constexpr std::array kTeases = {
    "Its time to tease Mordra.!", "Are You scared of Mordra ?", "Mordra is cranky right now. Check her!",
    "Its time to tease Mordra.!", "Are You scared of Mordra ?", "Mordra is cranky right now. Check her!",
    "Are You scared of Mordra "};

void Remind(int64_t delay, const char* title, const char* message) {
  LocalPushNotificationHandler::DefaultNotification(delay, title, message, {0, 0.6f, 1, 1}, ReminderIcon::Star);
}

}  // namespace

REGISTER_COMPONENT(LocalNotificationManager);

void LocalPushNotificationHandler::DefaultNotification(int64_t delay, std::string title, std::string message,
                                                       Color smallIconColor, ReminderIcon smallIcon) {
  Use<ReminderScheduler>().Send({delay, std::move(title), std::move(message), smallIcon, smallIconColor});
}

void LocalPushNotificationHandler::ScheduleCustom(int64_t delay, std::string title, std::string message,
                                                  std::string ticker) {
  // The id is drawn from the whole non-negative range, so two custom reminders are unlikely to
  // share one.
  Use<ReminderScheduler>().Send({.delay = delay,
                                 .title = std::move(title),
                                 .message = std::move(message),
                                 .smallIcon = ReminderIcon::Heart,
                                 .smallIconColor = {0, 0.5f, 0, 1},
                                 .largeIcon = "app_icon",
                                 .ticker = std::move(ticker),
                                 .id = Random().Int(0, std::numeric_limits<int>::max())});
}

void LocalNotificationManager::OnStarted() {
  // Pauses have to be noticed in later scenes too, not just in the one that holds this object.
  Object().KeepAcrossScenes();
  LocalPushNotificationHandler::CancelAll();  // a launch is a return too
}

void LocalNotificationManager::OnAppPaused(bool paused) {
  // Also on leaving, since the system can report that twice in a row.
  LocalPushNotificationHandler::CancelAll();
  if (!paused) return;

  const DateTime now = Calendar().Now();
  for (const int day : kDaysWithGiftReminder) {
    // Gifts keep to the clock, whenever the app is left. At 20:00 the entry for today gives 32400
    // - 72000, which is negative and skipped; the entry for day 2 gives 172800 + 32400 - 72000 =
    // 133200 seconds, or 37 hours.
    const int64_t delay = now.Midnight().Plus(day * kDay + kGiftTimeOfDay).seconds - now.seconds;
    if (delay > 0) Remind(delay, "Daily Reward", "Collect your daily reward!");
  }
  int64_t delay = 0;
  // Teases count from the moment of leaving: the delay grows by a day before each call, from 86400
  // seconds for the first to 604800 for the seventh.
  for (const char* tease : kTeases) Remind(delay += kDay, "Frightmark", tease);
}

}  // namespace fm

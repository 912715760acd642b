/*
 * Keeps the pending reminders as one JSON array under a single settings key, which each Send
 * reads, extends and writes back whole.
 */
#include "platform/services/reminders.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"

namespace fm {

void ProfileReminders::Send(const Reminder& reminder) {
  const std::string due = Calendar().Now().Plus(reminder.delay).ToString();
  // Needs its own variable, because Items points into it. Damaged text parses to null, and the
  // list then starts empty.
  const Json stored = Json::Parse(Stored().GetText(kKey));
  Json::Array pending = stored.Items();
  pending.emplace_back(Json::Object{{"due", due}, {"title", reminder.title}, {"message", reminder.message}});
  Stored().SetText(kKey, Json(std::move(pending)).Dump());
  Log::Write(fmt::format("Reminder for {}: {}: {}", due, reminder.title, reminder.message));
}

void ProfileReminders::CancelAll() {
  // With nothing pending, nothing is written or logged.
  if (Stored().GetText(kKey, "[]") == "[]") return;
  Stored().SetText(kKey, "[]");
  Log::Write("Reminders cancelled");
}

}  // namespace fm

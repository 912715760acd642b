/*
 * Serves the profile from memory and passes what a frame changed to the database as one batch. Set
 * updates the values at once and notes the change; EndFrame commits the noted changes and logs a
 * failure once. Without a database the same calls work in memory alone.
 */
#include "platform/storage/stored_settings.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/storage/settings_database.h"

namespace fm {
namespace {

template <class T>
const T* Lookup(const StoredSettings::Values& values, std::string_view key) {
  const auto found = values.find(key);
  // A value of another type gives null too: an int 3 read by GetFloat yields the fallback.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

StoredSettings::StoredSettings(const std::string& folder) {
  if (!folder.empty()) database_ = std::make_unique<SettingsDatabase>(folder, values_);
}

// Commits the last batch before the database is destroyed, whose destructor waits for it.
StoredSettings::~StoredSettings() { StoredSettings::EndFrame(); }

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const int* value = Lookup<int>(values_, key);
  return value ? *value : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  const float* value = Lookup<float>(values_, key);
  return value ? *value : fallback;
}

std::string StoredSettings::GetText(std::string_view key, std::string_view fallback) const {
  const std::string* value = Lookup<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void StoredSettings::Set(std::string_view key, Value value) {
  // The type counts as well as the number: 1 set over 1.0f is a change.
  if (const auto old = values_.find(key); old != values_.end() && old->second == value) return;
  changed_[std::string(key)] = value;
  values_[std::string(key)] = std::move(value);
}

bool StoredSettings::HasFailed() const { return database_ && database_->HasFailed(); }

bool StoredSettings::WasSetAside() const { return database_ && database_->WasSetAside(); }

void StoredSettings::Abandon() { database_.reset(); }

void StoredSettings::EndFrame() {
  if (database_ && !changed_.empty()) database_->Commit(std::move(changed_));
  // Also drops the changes when there is no database, or they would pile up.
  changed_.clear();
  if (HasFailed() && !std::exchange(failureReported_, true)) {
    Log::Warn("The profile cannot be written. The game goes on, but progress is not saved.");
  }
}

}  // namespace fm

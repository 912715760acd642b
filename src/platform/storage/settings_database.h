#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/storage/stored_settings.h"

struct sqlite3;

namespace fm {

/// The profile's SQLite file, and the thread that writes to it.
class SettingsDatabase {
 public:
  /// Reads what is stored into `values`. A damaged file is set aside under another name, and a new one begun.
  SettingsDatabase(const std::string& folder, StoredSettings::Values& values);
  /// Waits for what was committed.
  ~SettingsDatabase();

  /// Returns at once. The changes reach the disk in one transaction, or not at all.
  void Commit(StoredSettings::Values changes);
  bool HasFailed() const { return failed_; }
  bool WasSetAside() const { return setAside_; }

 private:
  int Open(const std::string& path, StoredSettings::Values& values);
  bool Write(const StoredSettings::Values& changes);
  void WriteUntilClosed();

  sqlite3* connection_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  StoredSettings::Values queued_;
  bool closing_ = false;
  bool setAside_ = false;
  std::atomic<bool> failed_ = false;
  std::thread writer_;
};

}  // namespace fm

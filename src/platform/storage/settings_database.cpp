#include "platform/storage/settings_database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/base/log.h"
#include "platform/storage/profile_salvage.h"

namespace fm {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kBusyMilliseconds = 2000;  // a second window may share the profile

Statement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

bool Execute(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// SQLITE_DONE, or what went wrong.
int ReadAll(sqlite3* connection, StoredSettings::Values& values) {
  // Reading the rows does not touch their index, whose damage would show only when the game first saves.
  if (const Statement check = Prepare(connection, "PRAGMA integrity_check");
      !check || sqlite3_step(check.get()) != SQLITE_ROW) {
    return sqlite3_errcode(connection);
  } else if (ColumnText(check.get(), 0) != "ok") {
    return SQLITE_CORRUPT;
  }
  if (!Execute(connection, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)")) {
    return sqlite3_errcode(connection);
  }
  const Statement rows = Prepare(connection, "SELECT key, value FROM settings");
  if (!rows) return sqlite3_errcode(connection);
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) ReadRow(rows.get(), values);
  return result;
}

/// The name that it was given; empty when it could not be moved.
std::string SetAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) aside = path + ".damaged" + std::to_string(number);
  fs::rename(path, aside, error);
  return error ? "" : aside;
}

}  // namespace

SettingsDatabase::SettingsDatabase(const std::string& folder, StoredSettings::Values& values) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const std::string path = folder + "/profile.db";
  int result = Open(path, values);
  if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR) {
    // One bad page should cost the player only what was on it.
    StoredSettings::Values salvaged = SalvageProfile(path);
    values.clear();
    const std::string aside = SetAside(path);
    setAside_ = !aside.empty();
    if (setAside_) result = Open(path, values);
    if (result == SQLITE_DONE && !Write(salvaged)) result = SQLITE_IOERR;
    if (setAside_) {
      Log::Warn(fmt::format("The profile was damaged and is kept as {}; {} settings were read from it", aside,
                            salvaged.size()));
    }
    values = std::move(salvaged);  // also when they cannot be written, so that this run still has them
  }
  // What could not be read is never written over.
  failed_ = result != SQLITE_DONE;
  writer_ = std::thread(&SettingsDatabase::WriteUntilClosed, this);
}

int SettingsDatabase::Open(const std::string& path, StoredSettings::Values& values) {
  int result = sqlite3_open(path.c_str(), &connection_);
  if (result == SQLITE_OK) {
    sqlite3_busy_timeout(connection_, kBusyMilliseconds);
    result = ReadAll(connection_, values);
    // Read-only by its own header and not by the disk's word: it would never be saved to again.
    if (sqlite3_db_readonly(connection_, "main") == 1 && access(path.c_str(), W_OK) == 0) result = SQLITE_CORRUPT;
  }
  if (result != SQLITE_DONE) sqlite3_close(std::exchange(connection_, nullptr));
  return result;
}

SettingsDatabase::~SettingsDatabase() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  writer_.join();
  sqlite3_close(connection_);
}

void SettingsDatabase::Commit(StoredSettings::Values changes) {
  {
    const std::lock_guard lock(mutex_);
    changes.merge(queued_);  // keeps the newer value of a key
    queued_ = std::move(changes);
  }
  wake_.notify_one();
}

bool SettingsDatabase::Write(const StoredSettings::Values& changes) {
  if (!connection_ || !Execute(connection_, "BEGIN IMMEDIATE")) return false;
  const Statement statement = Prepare(connection_, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
  sqlite3_stmt* insert = statement.get();
  bool written = insert != nullptr;
  for (const auto& [key, value] : changes) {
    if (!written) break;
    sqlite3_bind_text64(insert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(insert, 2, *number);
    if (const auto* number = std::get_if<float>(&value)) sqlite3_bind_double(insert, 2, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text64(insert, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    written = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  if (written && Execute(connection_, "COMMIT")) return true;
  Execute(connection_, "ROLLBACK");
  return false;
}

void SettingsDatabase::WriteUntilClosed() {
  // Refused changes go with the next ones, so that the file never holds a later frame without an earlier one.
  StoredSettings::Values unwritten;
  for (bool closing = false; !closing;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !queued_.empty(); });
      closing = closing_;
      queued_.merge(unwritten);
      unwritten = std::exchange(queued_, {});
    }
    if (unwritten.empty() || Write(unwritten)) {
      unwritten.clear();
    } else {
      failed_ = true;
    }
  }
}

}  // namespace fm

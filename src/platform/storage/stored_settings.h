#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/system.h"

namespace fm {

class SettingsDatabase;

/// The player's profile: integers, floats and texts by key. A write is seen at once; the writes of one frame reach the
/// disk together, off the frame's path. A missing key, or a value of another type, reads as the default.
class StoredSettings : public System {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Kept in that folder, which is made if need be; with no folder, only in memory.
  explicit StoredSettings(const std::string& folder = {});
  /// Stores what is still pending, unless it was abandoned.
  ~StoredSettings() override;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;
  bool Has(std::string_view key) const { return values_.contains(key); }
  const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Set(std::string_view key, Value value);

  /// True once the disk has refused a write. The game plays on, and the old data stays.
  bool HasFailed() const;
  /// The profile that was found was damaged. It is kept under another name, and this one is new.
  bool WasSetAside() const;
  /// From now on nothing more is stored, as when the process is killed.
  void Abandon();

  void EndFrame() override;

 private:
  Values values_;
  Values changed_;
  std::unique_ptr<SettingsDatabase> database_;
  bool failureReported_ = false;
};

inline StoredSettings& Stored() { return Use<StoredSettings>(); }

}  // namespace fm

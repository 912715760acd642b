#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace fm {

/// The debug log on disk, kept small: once it holds `limit` bytes it becomes NAME.1, in place of the one before, and a
/// new one is begun. Runs append to it.
class LogFile {
 public:
  static constexpr size_t kLimit = 1 << 20;

  /// Makes the folder if need be. A file that cannot be opened is told once on standard error, and nothing is kept.
  explicit LogFile(std::string path, size_t limit = kLimit);
  LogFile(const LogFile&) = delete;
  ~LogFile();

  const std::string& Path() const { return path_; }
  void Write(std::string_view line);

 private:
  void Open(const char* mode);

  std::string path_;
  size_t limit_;
  std::FILE* file_ = nullptr;
  size_t size_ = 0;
};

}  // namespace fm

/*
 * Appends lines to one file and counts its bytes, so that a new file can be begun before a line
 * would pass the limit.
 */
#include "platform/base/log_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace fm {

LogFile::LogFile(std::string path, size_t limit) : path_(std::move(path)), limit_(limit) {
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
  Open("a");
  if (!file_) fmt::print(stderr, "frightmark: the log cannot be kept in {}\n", path_);
}

LogFile::~LogFile() {
  if (file_) std::fclose(file_);
}

void LogFile::Open(const char* mode) {
  file_ = std::fopen(path_.c_str(), mode);
  // Lines of earlier runs count towards the limit, so the size starts from the file's end.
  if (file_ && std::fseek(file_, 0, SEEK_END) == 0) size_ = static_cast<size_t>(std::max(0L, std::ftell(file_)));
}

void LogFile::Write(std::string_view line) {
  if (!file_) return;
  // The extra 1 is the newline. A line longer than the limit still goes into an empty file.
  if (size_ > 0 && size_ + line.size() + 1 > limit_) {
    std::fclose(file_);
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".1", ignored);
    size_ = 0;
    Open("w");
    if (!file_) return;
  }
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);  // what led up to a crash is the part that is wanted
  size_ += line.size() + 1;
}

}  // namespace fm

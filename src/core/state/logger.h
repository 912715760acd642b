#pragma once

#include <string_view>

#include "core/state/constant.h"
#include "platform/base/log.h"

/// Chatter for debugging: it reaches the log only while `Constant::canLog` is set.
namespace fm::Logger {

inline void Log(std::string_view line) {
  if (Constant::canLog) fm::Log::Write(line);
}
inline void LogError(std::string_view line) {
  if (Constant::canLog) fm::Log::Error(line);
}
inline void LogWarning(std::string_view line) { LogError(line); }

}  // namespace fm::Logger

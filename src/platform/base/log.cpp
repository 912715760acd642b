#include "platform/base/log.h"

#include <fmt/core.h>

#include <cstdio>

namespace fm::Log {
namespace {

Sink currentSink;
int errorCount = 0;

}  // namespace

void Write(std::string_view line) {
  if (currentSink) return currentSink(line);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void Error(std::string_view line) {
  ++errorCount;
  Write(fmt::format("error: {}", line));
}

int ErrorCount() { return errorCount; }
void SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace fm::Log

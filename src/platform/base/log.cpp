/*
 * Passes each line to the output that is set, or to the terminal when there is none. Every
 * severity goes through Send, whose lock keeps lines whole and the output unchanged while it runs.
 */
#include "platform/base/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

namespace fm::Log {
namespace {

Output currentOutput;
int errorCount = 0;
std::recursive_mutex writing;  // the loading threads log too, and a sink may log

void Send(Severity severity, std::string_view line) {
  const std::scoped_lock lock(writing);
  if (currentOutput) return currentOutput(severity, line);
  std::FILE* terminal = severity == Severity::Debug ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), terminal);
  std::fputc('\n', terminal);
  std::fflush(terminal);
}

}  // namespace

void Write(std::string_view line) { Send(Severity::Debug, line); }

void Warn(std::string_view line) { Send(Severity::Warning, line); }

void Error(std::string_view line) {
  ++errorCount;
  Send(Severity::Error, fmt::format("error: {}", line));
}

int ErrorCount() { return errorCount; }

void SetSink(Sink sink) {
  // An empty sink must become an empty Output: wrapped in the lambda it would count as set and
  // throw when called.
  SetOutput(sink ? [sink = std::move(sink)](Severity, std::string_view line) { sink(line); } : Output());
}

void SetOutput(Output output) {
  const std::scoped_lock lock(writing);
  currentOutput = std::move(output);
}

}  // namespace fm::Log

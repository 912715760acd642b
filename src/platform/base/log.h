#pragma once

#include <functional>
#include <string_view>

/// The debug log: plain lines that the player never sees.
namespace fm::Log {

using Sink = std::function<void(std::string_view line)>;

void Write(std::string_view line);
/// A fault that the game survives but that no test or playthrough may meet.
void Error(std::string_view line);
int ErrorCount();

/// Sends the lines elsewhere; an empty sink restores standard output.
void SetSink(Sink sink);

}  // namespace fm::Log

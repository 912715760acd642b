#pragma once

#include <functional>
#include <string_view>

/// The debug log: plain lines that the player never sees, unless they are warnings.
namespace fm::Log {

enum class Severity { Debug, Warning, Error };
using Sink = std::function<void(std::string_view line)>;
using Output = std::function<void(Severity severity, std::string_view line)>;

void Write(std::string_view line);
/// Something that the player should hear of from a terminal, such as a profile that cannot be saved.
void Warn(std::string_view line);
/// A fault that the game survives but that no test or playthrough may meet.
void Error(std::string_view line);
int ErrorCount();

/// Sends every line elsewhere, whatever its severity; an empty sink restores the terminal.
void SetSink(Sink sink);
/// Sends every line elsewhere with its severity. With none, debug lines go to standard output and the others to
/// standard error.
void SetOutput(Output output);

}  // namespace fm::Log

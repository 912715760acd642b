#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/commands/commands.h"

namespace fm::playtest {

struct Instruction {
  /// "file:line: the line's text", for messages.
  std::string where;
  Step step;
};

/// A script with its includes in place. A `BadScript` names the file and the line.
std::vector<Instruction> ReadScript(const std::filesystem::path& file, int depth = 0);
/// What one line stands for: nothing, one step, or the script that it includes.
std::vector<Instruction> ReadLine(const std::string& text, const std::filesystem::path& file, int number,
                                  int depth = 0);

}  // namespace fm::playtest

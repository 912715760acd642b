/*
 * Reads a script file into one flat list of steps. ReadScript hands each line to ReadLine, which
 * makes a step of a command or calls ReadScript again for an include, so that the included steps
 * land where the include stood.
 */
#include "playtest/script/script.h"

#include <fmt/core.h>

#include <fstream>

namespace fm::playtest {
namespace {

constexpr int kDeepestInclude = 16;

const Commands& AllCommands() {
  static const Commands all = [] {
    Commands commands;
    // `merge` leaves an existing entry alone, so the earlier group wins a keyword that two groups
    // share.
    for (Commands group : {DeviceCommands(), WatchingCommands(), GestureCommands(), PlayerCommands()})
      commands.merge(group);
    return commands;
  }();
  return all;
}

}  // namespace

std::vector<Instruction> ReadScript(const std::filesystem::path& file, int depth) {
  std::ifstream stream(file);
  if (!stream || std::filesystem::is_directory(file)) throw BadScript(fmt::format("cannot read {}", file.string()));
  std::vector<Instruction> script;
  int number = 0;
  for (std::string text; std::getline(stream, text);) {
    std::ranges::move(ReadLine(text, file, ++number, depth), std::back_inserter(script));
  }
  return script;
}

std::vector<Instruction> ReadLine(const std::string& text, const std::filesystem::path& file, int number, int depth) {
  const std::string place = fmt::format("{}:{}", file.string(), number);
  try {
    Line line(text);
    if (line.AtEnd()) return {};
    if (line.TakeIf("include")) {
      const std::filesystem::path included = (file.parent_path() / line.Take("FILE")).lexically_normal();
      line.ExpectEnd();
      // Depth is counted, not names compared: the first file has depth 0, and one at depth 16 can
      // include nothing more.
      if (depth == kDeepestInclude) throw BadScript("the script includes itself");
      return ReadScript(included, depth + 1);
    }
    Step step = line.TakeOneOf("command", AllCommands())(line);
    line.ExpectEnd();
    return {{fmt::format("{}: {}", place, Trim(text)), std::move(step)}};
  } catch (const BadScript& problem) {
    // Each level of include puts its own place in front, as in `a:3: b:1: FILE is missing`.
    throw BadScript(fmt::format("{}: {}", place, problem.what()));
  }
}

}  // namespace fm::playtest

/*
 * Plays a script through one `Session`, which is set up from the command line. `Run` carries out
 * the instructions in order; the first `StepFailed` is reported and ends the run, while a
 * `BadScript` gets its place added and climbs on to `main`. A file is read whole before its first
 * step runs, standard input one line at a time.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "playtest/game/report.h"
#include "playtest/script/script.h"

namespace fm::playtest {
namespace {

enum ExitCode { kRanThrough = 0, kStepFailed = 1, kBadInput = 2 };

glm::ivec2 ParseSize(const std::string& text) {
  // A side that is no number counts as 0, so one test turns it down along with zero and negative
  // sides. The count matters too: "1280" alone is both front and back, and would pass as
  // 1280x1280.
  const std::vector<std::string_view> sides = Split(text, 'x');
  const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size.x <= 0 || size.y <= 0) throw BadScript("--size must be like 1280x720");
  return size;
}

void ReportFailure(Session& session, const std::string& where, const StepFailed& failure) {
  // The screen can be listed and pictured only while the game runs; the line with the time is
  // printed in either case.
  if (session.IsRunning()) {
    fmt::print(stderr, "On screen:\n");
    for (const std::string& line : DescribeInterface()) fmt::print(stderr, "  {}\n", line);
    session.Shot("failure");
  }
  fmt::print(stderr, "{}\n  FAILED at {:.2f} s: {}\n", where, session.Seconds(), failure.what());
  Log::SetSink([](std::string_view) {});  // the failure stays the last thing said
}

/// False when a step has failed.
bool Run(Session& session, const std::vector<Instruction>& script) {
  for (const Instruction& instruction : script) {
    try {
      instruction.step(session);
    } catch (const StepFailed& failure) {
      ReportFailure(session, instruction.where, failure);
      return false;
    } catch (const BadScript& problem) {
      // Still a `BadScript`, so that the exit code tells a faulty script from a step that failed
      // in the game.
      throw BadScript(fmt::format("{}: {}", instruction.where, problem.what()));
    }
  }
  return true;
}

bool RunStandardInput(Session& session) {
  int number = 0;
  for (std::string text; std::getline(std::cin, text);) {
    // Runs a line before the next one is read, so whoever writes the script can react to what a
    // step has printed. Lines count from 1.
    if (!Run(session, ReadLine(text, "-", ++number))) return false;
  }
  return true;
}

int Main(int argc, char** argv) {
  Options options;
  std::string size = "1280x720";
  std::string script;
  CLI::App commandLine("Plays Frightmark from a script. See docs/playtest.md.");
  commandLine.add_option("--profile", options.profile, "Where stored settings live; by default a new, empty folder");
  commandLine.add_option("--seed", options.seed, "Seeds every random draw");
  commandLine.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(10, 1000));
  commandLine.add_option("--size", size, "The screen, as WxH");
  commandLine.add_option("--shots", options.shots, "The folder for 'shot'");
  commandLine.add_option("--sound", options.sound, "Writes what the player hears to this wave file");
  commandLine.add_flag("--real-time", options.realTime, "Paces frames by the wall clock");
  commandLine.add_flag("--trace-stored", options.traceStored, "Prints what each frame stores");
  commandLine.add_flag("--inspect", options.inspect, "Prints the flaws of the screen at each 'shot'");
  commandLine.add_option("SCRIPT", script, "A file, or - for standard input")->required();
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a `ParseError`; CLI11 gives it code 0, which counts as
    // success.
    return commandLine.exit(error) == 0 ? kRanThrough : kBadInput;
  }
  options.size = ParseSize(size);

  Session session(options);
  // Run as an instruction, so that a step failure while quitting is reported like any other. A
  // script may have ended the game already, and then nothing is left to do.
  const auto quit = [](Session& ended) { ended.IsRunning() ? ended.Quit() : void(); };
  const bool ranThrough = script == "-" ? RunStandardInput(session) : Run(session, ReadScript(script));
  return ranThrough && Run(session, {{script + ": at the end", quit}}) ? kRanThrough : kStepFailed;
}

}  // namespace
}  // namespace fm::playtest

int main(int argc, char** argv) {
  fm::TuneHeap();
  try {
    return fm::playtest::Main(argc, argv);
  } catch (const std::exception& problem) {
    fmt::print(stderr, "playtest: {}\n", problem.what());
    return fm::playtest::kBadInput;
  }
}

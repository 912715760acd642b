/*
 * Makes the steps that wait, check and report. They are returned as they are, without
 * `GivesInput`, since none of them touches the controls. Conditions are parsed once, with the
 * line, and evaluated anew against the session each time they are asked.
 */
#include <fmt/core.h>

#include "playtest/commands/commands.h"
#include "playtest/game/finder.h"
#include "playtest/game/report.h"
#include "playtest/script/condition.h"

namespace fm::playtest {
namespace {

constexpr float kDefaultPatience = 60;  // seconds

// Adds what was found, if anything: "it does not hold" with "3" found becomes "it does not hold:
// 3".
[[noreturn]] void Fail(std::string message, const Verdict& verdict) {
  throw StepFailed(verdict.found.empty() ? std::move(message) : message + ": " + verdict.found);
}

Step Wait(Line& line) {
  return [seconds = line.TakeSeconds()](Session& session) { session.Wait(seconds); };
}

Step WaitUntil(Line& line) {
  const Condition condition = ParseCondition(line);
  const float seconds = line.TakeIf("within") ? line.TakeSeconds() : kDefaultPatience;
  return [condition, seconds](Session& session) {
    if (session.WaitUntil([&] { return condition(session).holds; }, seconds)) return;
    // Evaluated once more after the time is up, so the message tells the state at the end.
    Fail(fmt::format("it did not happen within {:g} s", seconds), condition(session));
  };
}

Step Expect(Line& line) {
  return [condition = ParseCondition(line)](Session& session) {
    if (const Verdict verdict = condition(session); !verdict.holds) Fail("it does not hold", verdict);
  };
}

Step Shot(Line& line) {
  return [name = line.Take("NAME")](Session& session) { session.Shot(name); };
}

std::vector<std::string> Describe(Session& session, const std::string& what) {
  // Answered before `NeedGame`, because stored settings come from the session and not from the
  // scene.
  if (what == "stored") return DescribeSettings(session.Settings());
  session.NeedGame();
  if (what == "ui") return DescribeInterface();
  const std::vector<SceneObject*> objects = FindObjects(what);
  // `FindObjects` puts active objects first, so an inactive first one means that all are inactive;
  // it is described here, where `NeedObject` would throw. An empty list goes to `NeedObject` for
  // its message with a suggestion.
  return DescribeObject(objects.empty() || objects[0]->IsActive() ? NeedObject(what) : *objects[0]);
}

Step Print(Line& line) {
  return [what = line.Take("ui, stored or OBJECT")](Session& session) {
    for (const std::string& text : Describe(session, what)) session.Print(text);
  };
}

}  // namespace

Commands WatchingCommands() {
  return {{"wait", Wait}, {"until", WaitUntil}, {"expect", Expect}, {"shot", Shot}, {"print", Print}};
}

}  // namespace fm::playtest

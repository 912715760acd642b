/*
 * Reads the script commands that set up the device and the game's services, and those that start,
 * stop or suspend the game. Each reader takes its arguments while the line is read and returns a
 * step that owns copies of them, so the step does not depend on the line afterwards. Several steps
 * pass the session a further function through Configure instead of changing the game themselves.
 */
#include "core/level/level_spawner.h"
#include "platform/network/room_client.h"
#include "platform/services/connectivity.h"
#include "playtest/commands/commands.h"
#include "playtest/script/condition.h"

namespace fm::playtest {
namespace {

Step Set(Line& line) {
  const std::string key = line.Take("KEY");
  return [key, value = ParseValue(line.TakeWord("VALUE"))](Session& session) {
    // Checked when the step runs, because the reader has no session to ask.
    if (session.IsRunning()) throw BadScript("'set' must come before 'start'");
    session.Settings().Set(key, value);
  };
}

Step SetClock(Line& line) {
  const std::optional<DateTime> now = DateTime::Parse(line.Take("the time"));
  // Refused while the line is read, so the step can use the value unchecked.
  if (!now) throw BadScript("expected a time such as 2026-01-05T08:00:00");
  return [now](Session& session) { session.SetClock(*now); };
}

Step Online(Line& line) {
  return [online = line.TakeEither("yes", "no")](Session& session) {
    // Made inside the function because a std::function must be copyable, which a captured
    // unique_ptr would prevent.
    session.Configure([online] { Use<Engine>().Provide<Connectivity>(std::make_unique<FixedConnectivity>(online)); });
  };
}

Step RoomServer(Line& line) {
  const std::string address = line.Take("HOST:PORT");
  return [address](Session& session) { session.Configure([address] { RoomService().SetServer(address); }); };
}

Step Variation(Line& line) {
  const Template level(line.Take("TEMPLATE"));
  return [level](Session& session) { session.Configure([level] { LevelSpawner::forcedVariation = level; }); };
}

Step Trial(Line& line) {
  return [scene = line.Take("SCENE")](Session& session) { session.Start(scene); };
}

Step Background(Line& line) {
  return GivesInput([seconds = line.TakeSeconds()](Session& session) { session.GoToBackground(seconds); });
}

}  // namespace

// Unlike `trial`, `start` also runs one frame before the next command.
Commands DeviceCommands() {
  return {{"set", Set},
          {"clock", SetClock},
          {"online", Online},
          {"rooms", RoomServer},
          {"variation", Variation},
          {"start", [](Line&) -> Step { return [](Session& session) { session.Start(), session.Frame(); }; }},
          {"trial", Trial},
          {"quit", [](Line&) -> Step { return &Session::Quit; }},
          {"kill", [](Line&) -> Step { return &Session::Kill; }},
          {"background", Background}};
}

}  // namespace fm::playtest

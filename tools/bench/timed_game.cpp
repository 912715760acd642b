#include "bench/timed_game.h"

#include <fmt/core.h>

#include <chrono>

#include "bench/memory.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/base/text.h"
#include "platform/desktop/display.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "playtest/script/script.h"

namespace fm::bench {
namespace {

constexpr int kBusiestLevel = 1;
/// Slower than the player, so that the chase never ends.
constexpr float kPursuitSpeed = 1.5f;

const char* const kTour =
    "walk Hall/Centre; walk Lounge/Centre; walk SittingRoom/Centre; walk PianoRoom/Centre; walk Pool/Centre;"
    "walk Kitchen/Centre; walk DiningRoom/Centre; walk Bedroom/Centre; walk Study/Centre; walk FrontGarden/PlayerStart";

struct EnoughFrames {};

}  // namespace

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

TimedGame::TimedGame(Pace pace)
    : session_({.realTime = pace == Pace::RealTime, .quiet = true, .runFrame = [this](Engine& engine, double seconds) {
                  RunFrame(engine, seconds);
                }}) {
  Play(fmt::format("set is_privacy_policy_shown 1; set is_Game_Played_First_Time 0; set ITLP0 1; set LevelLocked1 {}",
                   kBusiestLevel));
}

void TimedGame::Play(const std::string& commands) {
  for (const std::string_view line : Split(commands, ';')) {
    for (const playtest::Instruction& instruction : playtest::ReadLine(std::string(line), "bench", 1)) {
      instruction.step(session_);
    }
  }
}

void TimedGame::ShowWindow() {
  drawing_ = true;
  session_.Configure([] { Use<Engine>().Add<Display>(WindowOptions{.offscreen = true}); });
}

void TimedGame::EnterBusiestLevel() { Play(fmt::format("start; until event MainMenu; enter 1 {}", kBusiestLevel)); }

void TimedGame::RunFrame(Engine& engine, double seconds) {
  if (beforeFrame_) beforeFrame_();
  const uint64_t allocations = AllocationCount();
  const double start = Now();
  engine.RunFrame(seconds, drawing_);
  if (drawing_) Use<Display>().GetWindow().Finish();
  frames_.push_back(
      {Now() - start, AllocationCount() - allocations, drawing_ ? Use<Display>().Counts() : DrawCounts{}});
}

std::vector<TimedGame::Frame> TimedGame::Chase(size_t frameCount) {
  const GameManager& hub = *GameManager::Instance;
  NeighbourController& teacher = *hub.neighbourController;
  if (!hub.secondaryCamera->IsRunning()) hub.mhud->ToggleCam();
  teacher.StoppingDistance = -1;
  frames_.clear();
  beforeFrame_ = [&] {
    if (frames_.size() == frameCount) throw EnoughFrames();
    if (!teacher.isAlert) teacher.Alert(hub.player, true);
    teacher.NavAgent->speed = kPursuitSpeed;
  };
  try {
    while (true) Play(kTour);
  } catch (const EnoughFrames&) {
    beforeFrame_ = nullptr;
  }
  return TakeFrames();
}

}  // namespace fm::bench

/*
 * Drives a playtest session by script and records what each frame costs. The session calls back
 * into RunFrame for its frames, which reads the clocks and counters around the engine's own frame
 * and appends the differences to the list that TakeFrames empties. Chase steers the same path
 * through two hooks, one before the measurement and one after it. Launch has to come before Enter
 * and Chase, since it sets up the display and the scene counter and starts the game.
 */
#include "bench/timed_game.h"

#include <fmt/core.h>

#include <ctime>

#include "bench/memory.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/base/text.h"
#include "platform/desktop/display.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "playtest/script/script.h"

namespace fm::bench {
namespace {

/// Slower than the player, so that the chase never ends.
constexpr float kPursuitSpeed = 1.5f;

const char* const kTour =
    "walk Hall/Centre; walk Lounge/Centre; walk SittingRoom/Centre; walk PianoRoom/Centre; walk Pool/Centre;"
    "walk Kitchen/Centre; walk DiningRoom/Centre; walk Bedroom/Centre; walk Study/Centre; walk FrontGarden/PlayerStart";

// Thrown by the hook that runs before a frame, as the way out of a tour that is otherwise repeated
// without end.
struct EnoughFrames {};

double Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

double Now() { return Read(CLOCK_MONOTONIC); }
double ProcessorSeconds() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

TimedGame::TimedGame(Setting setting)
    : draws_(setting.draws),
      redraws_(setting.redraws),
      session_({.realTime = setting.realTime,
                .speakers = setting.speakers,
                .quiet = true,
                .runFrame = [this](Engine& engine, double seconds) { RunFrame(engine, seconds); }}) {
  constexpr int kEpisodes = 4;
  constexpr int kMostLevels = 13;
  Play("set is_privacy_policy_shown 1; set is_Game_Played_First_Time 0; set TeaserModeFirstEntry 0");
  for (int episode = 1; episode <= kEpisodes; ++episode)
    Play(fmt::format("set LevelLocked{} {}", episode, kMostLevels));
  for (int slot = 0; slot < kMostLevels; ++slot) Play(fmt::format("set ITLP{} 1", slot));
}

void TimedGame::Play(const std::string& commands) {
  for (const std::string_view line : Split(commands, ';')) {
    // Each line is read only when the ones before it have run, so a mistake late in a script shows
    // up only once play gets there.
    for (const playtest::Instruction& instruction : playtest::ReadLine(std::string(line), "bench", 1)) {
      instruction.step(session_);
    }
  }
}

void TimedGame::Launch() {
  preloading_ = PreloadLevels();
  session_.Configure([this] {
    if (draws_) Use<Engine>().Add<Display>(WindowOptions{.offscreen = true});
    Scenes().onSceneLoaded.Add([this](const std::string& /*name*/) { ++sceneLoads_; });
  });
  Play("start; until event MainMenu");
}

void TimedGame::Enter(Level level, bool drawingTheWay) {
  // A game that was set not to draw stays so whatever the argument says, and the old setting
  // returns once the level is entered.
  const bool draws = std::exchange(draws_, draws_ && drawingTheWay);
  Play(fmt::format("enter {} {}", level.episode, level.number));
  draws_ = draws;
}

void TimedGame::RunFrame(Engine& engine, double seconds) {
  // Comes before the readings so that its work is not counted; when it throws, the frame is
  // neither run nor recorded.
  if (beforeFrame_) beforeFrame_();
  const int sceneLoads = sceneLoads_;
  const uint64_t allocations = AllocationCount();
  const double allThreads = Read(CLOCK_PROCESS_CPUTIME_ID);
  const double ownThread = Read(CLOCK_THREAD_CPUTIME_ID);
  if (draws_ && redraws_) Use<Display>().Redraw();
  // Read last, and read again first below, since a braced list is evaluated from left to right:
  // the wall time then covers the engine's frame alone.
  const double start = Now();
  engine.RunFrame(seconds, draws_);
  frames_.push_back({Now() - start, Read(CLOCK_THREAD_CPUTIME_ID) - ownThread,
                     Read(CLOCK_PROCESS_CPUTIME_ID) - allThreads, AllocationCount() - allocations,
                     draws_ ? Use<Display>().Counts() : DrawCounts{}, sceneLoads_ != sceneLoads,
                     draws_ && Use<Display>().HasDrawn()});
  if (afterFrame_) afterFrame_(frames_);
}

void TimedGame::ShowDrawn() {
  Display* display = TryUse<Display>();
  if (!display) return;
  const double start = Now();
  display->ShowDrawn();
  // The list is empty right after TakeFrames, and then the wait belongs to no frame.
  if (!frames_.empty()) frames_.back().seconds += Now() - start;
}

std::vector<TimedGame::Frame> TimedGame::Chase(size_t frameCount,
                                               std::function<void(const std::vector<Frame>&)> between) {
  const GameManager& hub = *GameManager::Instance;
  NeighbourController& teacher = *hub.neighbourController;
  // The call toggles, so it is made only while the inset is off.
  if (!hub.secondaryCamera->IsRunning()) hub.mhud->ToggleCam();
  teacher.StoppingDistance = -1;
  frames_.clear();
  afterFrame_ = std::move(between);
  beforeFrame_ = [&] {
    // Checked before a frame is run: with a count of 30, the thirtieth is recorded and the next
    // call throws, so exactly 30 come back. The count is that of the list itself, so `between`
    // must not take the frames.
    if (frames_.size() == frameCount) throw EnoughFrames();
    if (!teacher.isAlert) teacher.Alert(hub.player, true);
    teacher.NavAgent->speed = kPursuitSpeed;
  };
  try {
    while (true) Play(kTour);
  } catch (const EnoughFrames&) {
    // Both hooks must go before the return: the first refers to this call's local variables and
    // would otherwise run again with the next frame.
    beforeFrame_ = nullptr;
    afterFrame_ = nullptr;
  }
  return TakeFrames();
}

}  // namespace fm::bench

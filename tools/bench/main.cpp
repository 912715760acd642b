// Measures the real game on its real content. docs/speed.md has the targets.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <optional>
#include <span>
#include <string>

#include "bench/bare_draw.h"
#include "bench/memory.h"
#include "bench/timed_game.h"
#include "platform/base/data_files.h"
#include "platform/base/heap.h"
#include "platform/desktop/display.h"
#include "platform/scene/scene_manager.h"

namespace fm::bench {
namespace {

using Frames = std::vector<TimedGame::Frame>;

constexpr double kSplashWait = 0.5;  // seconds
/// A level is built and first drawn within this many frames, counting that of its scene's load.
constexpr int kLoadFrames = 3;

/// The busiest, unless --level names another.
TimedGame::Level level{2, 3};
/// Only enough of each benchmark to show that it runs.
bool brief = false;
/// The game's sound device, which the benchmark leaves closed unless --sound asks for it.
bool speakers = false;
/// What loading the program and its libraries took.
double secondsBeforeMain = 0;
/// The level's mean frame, which `frame_draw` measures while it draws the same between the level's frames; the
/// figures here are those of the busiest level, for a `bare_draw` run alone.
double levelDrawCalls = 39;
double levelTriangles = 17980;
double levelFrameSeconds = 0;  // unless `frame_draw` has run
/// The machine's speed drifts within a minute, so the bare frames are drawn among the level's, a few at a time:
/// those of `frame_draw`, unless it has not run.
constexpr size_t kLevelFramesPerBareRun = 30;
constexpr size_t kBareFramesPerRun = 10;
struct BareFrames {
  std::vector<double> seconds;
  double processorSeconds = 0;

  void Draw(BareDraw& bare, size_t count) {
    const double processorStart = ProcessorSeconds();
    for (size_t frame = 0; frame < count; ++frame) {
      const double start = Now();
      bare.Frame();
      seconds.push_back(Now() - start);
    }
    processorSeconds += ProcessorSeconds() - processorStart;
  }
};
BareFrames bareFrames;

template <class Measure>
double Percentile(const Frames& frames, int percent, Measure measure) {
  std::vector<double> values;
  for (const TimedGame::Frame& frame : frames) values.push_back(static_cast<double>(std::invoke(measure, frame)));
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

template <class Measure>
double Mean(const Frames& frames, Measure measure) {
  double sum = 0;
  for (const TimedGame::Frame& frame : frames) sum += static_cast<double>(std::invoke(measure, frame));
  return sum / static_cast<double>(frames.size());
}

double Sum(std::span<const TimedGame::Frame> frames, double TimedGame::Frame::*measure) {
  return std::transform_reduce(frames.begin(), frames.end(), 0.0, std::plus(), std::mem_fn(measure));
}

benchmark::Counter MeanMilliseconds(const Frames& frames, double TimedGame::Frame::*measure) {
  return {Sum(frames, measure) * 1000, benchmark::Counter::kAvgIterations};
}

/// Reports frames that were measured beforehand as the benchmark's iterations.
void Report(benchmark::State& state, const Frames& frames) {
  auto frame = frames.begin();
  for (auto _ : state) state.SetIterationTime(frame++->seconds);
  state.counters["p99_ms"] = Percentile(frames, 99, &TimedGame::Frame::seconds) * 1000;
  state.counters["thread_ms"] = MeanMilliseconds(frames, &TimedGame::Frame::ownThreadSeconds);
}

void ReportDrawn(benchmark::State& state, const Frames& frames) {
  Report(state, frames);
  state.counters["cores_ms"] = MeanMilliseconds(frames, &TimedGame::Frame::allThreadsSeconds);
  state.counters["worst_ms"] = Percentile(frames, 100, &TimedGame::Frame::seconds) * 1000;
  const auto calls = [](const TimedGame::Frame& frame) { return frame.drawn.drawCalls; };
  const auto triangles = [](const TimedGame::Frame& frame) { return frame.drawn.triangles; };
  state.counters["draw_calls_mean"] = Mean(frames, calls);
  state.counters["draw_calls_worst"] = Percentile(frames, 100, calls);
  state.counters["triangles_mean"] = Mean(frames, triangles);
  state.counters["triangles_worst"] = Percentile(frames, 100, triangles);
  state.counters["peak_mb"] = PeakResidentMegabytes();
}

std::span<const TimedGame::Frame> LastLoad(const Frames& frames) {
  const auto last = std::find_if(frames.rbegin(), frames.rend(), std::mem_fn(&TimedGame::Frame::loadedScene));
  return {&*last, kLoadFrames};
}

/// Runs first, while nothing has been read yet.
void StartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    const double start = Now() - secondsBeforeMain;
    TimedGame game({.realTime = true, .speakers = speakers});
    game.Launch();
    state.SetIterationTime(Now() - start - kSplashWait);
  }
}

/// Runs next, while no level has been read yet. The player goes straight through the menu and the objective screen.
void FirstLevelLoad(benchmark::State& state) {
  for (auto _ : state) {
    TimedGame game({.speakers = speakers});
    game.Launch();
    game.Enter(level, !brief);
    const Frames frames = game.TakeFrames();
    state.SetIterationTime(Sum(LastLoad(frames), &TimedGame::Frame::seconds));
    state.counters["thread_ms"] = Sum(LastLoad(frames), &TimedGame::Frame::ownThreadSeconds) * 1000;
  }
}

void FrameSimulate(benchmark::State& state) {
  TimedGame game({.draws = false, .speakers = speakers});
  game.Launch();
  game.Enter(level, !brief);
  const Frames frames = game.Chase(state.max_iterations);
  Report(state, frames);
  state.counters["allocations"] = Percentile(frames, 50, &TimedGame::Frame::allocations);
}

double MeanCalls(const Frames& frames) {
  return Mean(frames, [](const TimedGame::Frame& frame) { return frame.drawn.drawCalls; });
}

double MeanTriangles(const Frames& frames) {
  return Mean(frames, [](const TimedGame::Frame& frame) { return frame.drawn.triangles; });
}

/// Draws the bare frames of the level's mean frame so far, on the game's window, as `bare_draw` reports them.
class BareRuns {
 public:
  void After(TimedGame& game, const Frames& frames) {
    if (frames.size() % kLevelFramesPerBareRun != 0) return;
    game.ShowDrawn();
    // Made again when the mean has moved by a hundredth.
    const double triangles = MeanTriangles(frames);
    const int calls = static_cast<int>(std::lround(MeanCalls(frames)));
    if (!bare_ || calls != calls_ || std::abs(triangles - triangles_) > triangles_ / 100) {
      bare_.emplace(calls, static_cast<int>(std::lround(triangles)), BareDraw::Window::Current);
      bare_->Frame();
      calls_ = calls;
      triangles_ = triangles;
    }
    bareFrames.Draw(*bare_, kBareFramesPerRun);
  }

 private:
  std::optional<BareDraw> bare_;
  int calls_ = 0;
  double triangles_ = 0;
};

/// The whole frame, its simulation included.
void FrameDraw(benchmark::State& state) {
  TimedGame game({.speakers = speakers});
  game.Launch();
  game.Enter(level, !brief);
  bareFrames = {};
  BareRuns bare;
  const Frames frames = game.Chase(state.max_iterations, [&](const Frames& sofar) { bare.After(game, sofar); });
  ReportDrawn(state, frames);
  levelDrawCalls = MeanCalls(frames);
  levelTriangles = MeanTriangles(frames);
  levelFrameSeconds = Mean(frames, &TimedGame::Frame::seconds);
}

/// The level's mean frame of draw calls and triangles with nothing of the game: what the renderer alone needs.
void BareDrawLoop(benchmark::State& state) {
  if (bareFrames.seconds.size() < static_cast<size_t>(state.max_iterations)) {
    bareFrames = {};
    BareDraw bare(static_cast<int>(std::lround(levelDrawCalls)), static_cast<int>(std::lround(levelTriangles)));
    for (int warmUp = 0; warmUp < 10; ++warmUp) bare.Frame();
    bareFrames.Draw(bare, static_cast<size_t>(state.max_iterations));
  }
  auto frame = bareFrames.seconds.begin();
  for (auto _ : state) state.SetIterationTime(*frame++);
  const double seconds = std::accumulate(bareFrames.seconds.begin(), frame, 0.0);
  state.counters["cores_ms"] = {bareFrames.processorSeconds * 1000 * static_cast<double>(state.iterations()) /
                                    static_cast<double>(bareFrames.seconds.size()),
                                benchmark::Counter::kAvgIterations};
  state.counters["draw_calls"] = levelDrawCalls;
  state.counters["triangles"] = levelTriangles;
  if (levelFrameSeconds > 0) state.counters["frame_draw_ratio"] = levelFrameSeconds * state.iterations() / seconds;
}

/// Of the screen to which those commands lead from the menu.
void ScreenDraw(benchmark::State& state, const char* commands) {
  TimedGame game({.speakers = speakers});
  game.Launch();
  game.Play(fmt::format("wait 0.6; {}; wait 1", commands));
  game.TakeFrames();
  for (int frame = 0; frame < state.max_iterations; ++frame) game.GetSession().Frame();
  ReportDrawn(state, game.TakeFrames());
}

/// The share of a core that the menu takes, all its threads together, paced as in the game while nothing on it moves.
void MenuIdle(benchmark::State& state) {
  constexpr float kPatience = 120;  // seconds for the warm-up, which draws, to finish
  TimedGame game({.redraws = false, .realTime = true, .speakers = speakers});
  game.Launch();
  // A gift that waits to be claimed pulses on the menu.
  game.Play("wait 0.6; tap GiftButton; tap DailyGifts.Claim; wait 1; tap DailyGifts.Back");
  if (!game.GetSession().WaitUntil([] { return !Use<Display>().HasDrawn(); }, kPatience))
    throw std::runtime_error("the still menu never stopped drawing");
  game.TakeFrames();
  const double processorBefore = ProcessorSeconds();
  const double before = Now();
  for (int frame = 0; frame < state.max_iterations; ++frame) game.GetSession().Frame();
  const double cores = (ProcessorSeconds() - processorBefore) / (Now() - before);
  const Frames frames = game.TakeFrames();
  Report(state, frames);
  state.counters["cores"] = cores;
  state.counters["drawn"] = Mean(frames, &TimedGame::Frame::drewPicture);
}

void LevelLoad(benchmark::State& state) {
  TimedGame game({.speakers = speakers});
  game.Launch();
  game.Enter(level, !brief);
  const auto load = [&game] {
    Scenes().Load(Scenes().ActiveScene());
    for (int frame = 0; frame < kLoadFrames; ++frame) game.GetSession().Frame();
    return Sum(LastLoad(game.TakeFrames()), &TimedGame::Frame::seconds);
  };
  for (int warmUp = 0; warmUp < 4; ++warmUp) load();
  const double heapBefore = HeapMegabytes();
  for (auto _ : state) state.SetIterationTime(load());
  state.counters["growth_mb"] = HeapMegabytes() - heapBefore;
  state.counters["peak_mb"] = PeakResidentMegabytes();
}

double AssetMegabytes() {
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFiles::FullPath("assets"))) {
    if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
  }
  return bytes / 1e6;
}

void Register(const char* name, int iterations, auto run, auto... arguments) {
  benchmark::RegisterBenchmark(name, run, arguments...)
      ->Iterations(iterations)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace fm::bench

int main(int argc, char** argv) try {
  using namespace fm::bench;
  secondsBeforeMain = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  fm::TuneHeap();
  benchmark::Initialize(&argc, argv);
  for (const char* argument : std::span(argv + 1, argv + argc)) {
    if (std::string_view(argument) == "--brief") {
      brief = true;
    } else if (std::string_view(argument) == "--sound") {
      speakers = true;
    } else if (std::sscanf(argument, "--level=%d.%d", &level.episode, &level.number) != 2) {
      fmt::print(stderr, "usage: bench [--brief] [--sound] [--level=EPISODE.LEVEL] [--benchmark_...]\n");
      return 2;
    }
  }
  benchmark::AddCustomContext("assets_mb", fmt::format("{:.1f}", AssetMegabytes()));
  const int screenFrames = brief ? 5 : 200;
  Register("start_to_menu", 1, StartToMenu);
  Register("first_level_load", 1, FirstLevelLoad);
  Register("frame_simulate", brief ? 300 : 10000, FrameSimulate);
  const int levelFrames = brief ? 30 : 3600;
  Register("frame_draw", levelFrames, FrameDraw);
  Register("bare_draw", levelFrames * kBareFramesPerRun / kLevelFramesPerBareRun, BareDrawLoop);
  Register("level_load", brief ? 2 : 100, LevelLoad);
  Register("menu_draw", screenFrames, ScreenDraw, "wait 0");
  Register("menu_idle", brief ? 30 : 600, MenuIdle);
  Register("panel_draw", screenFrames, ScreenDraw, "tap Supplies");
  Register("teaser_draw", screenFrames, ScreenDraw, "tap TeaserButton; video finish; until scene GamePlayTeaserMode");
  // The most memory that play has been seen to take: the store and its videos in the busiest level, then the menu,
  // another video and the teaser.
  static const std::string longPlay = fmt::format(
      "enter {} {}; roam {}; back; tap Home; until scene Menu within 3; until visible DailyGifts.Back within 3; tap "
      "DailyGifts.Back; "
      "wait 0.6; tap TeaserButton; video finish; until scene GamePlayTeaserMode",
      level.episode, level.number, brief ? 2 : 40);
  Register("teaser_after_level", screenFrames, ScreenDraw, longPlay.c_str());
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& problem) {
  fmt::print(stderr, "bench: {}\n", problem.what());
  return 1;
}

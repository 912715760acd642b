// Measures the real game on its real content. docs/speed.md has the targets.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "app/app.h"
#include "bench/memory.h"
#include "bench/timed_game.h"
#include "platform/base/data_files.h"
#include "platform/scene/scene_manager.h"

namespace fm::bench {
namespace {

using Frames = std::vector<TimedGame::Frame>;

constexpr double kSplashWait = 0.5;  // seconds
/// A level is built and first drawn within this many frames of its scene's load.
constexpr int kLoadFrames = 3;

template <class Measure>
double Percentile(const Frames& frames, int percent, Measure measure) {
  std::vector<double> values;
  for (const TimedGame::Frame& frame : frames) values.push_back(static_cast<double>(std::invoke(measure, frame)));
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

/// Reports frames that were measured beforehand as the benchmark's iterations.
void Report(benchmark::State& state, const Frames& frames) {
  auto frame = frames.begin();
  for (auto _ : state) state.SetIterationTime(frame++->seconds);
  state.counters["p99_ms"] = Percentile(frames, 99, &TimedGame::Frame::seconds) * 1000;
}

/// Runs first, while nothing has been read yet.
void StartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    const double start = Now();
    TimedGame game(TimedGame::Pace::RealTime);
    PreloadLevelModels();
    game.ShowWindow();
    game.Play("start; until event MainMenu");
    state.SetIterationTime(Now() - start - kSplashWait);
  }
}

void FrameSimulate(benchmark::State& state) {
  TimedGame game;
  game.EnterBusiestLevel();
  const Frames frames = game.Chase(state.max_iterations);
  Report(state, frames);
  state.counters["allocations"] = Percentile(frames, 50, &TimedGame::Frame::allocations);
}

void FrameDraw(benchmark::State& state) {
  TimedGame game;
  game.EnterBusiestLevel();
  game.ShowWindow();
  game.Play("wait 0.1");
  const Frames frames = game.Chase(state.max_iterations);
  Report(state, frames);
  state.counters["draw_calls"] = Percentile(frames, 100, [](const auto& frame) { return frame.drawn.drawCalls; });
  state.counters["triangles"] = Percentile(frames, 100, [](const auto& frame) { return frame.drawn.triangles; });
  state.counters["peak_mb"] = PeakResidentMegabytes();
}

void LevelLoad(benchmark::State& state) {
  TimedGame game;
  game.EnterBusiestLevel();
  game.ShowWindow();
  const auto load = [&game] {
    Scenes().Load("GamePlay");
    game.TakeFrames();
    for (int frame = 0; frame < kLoadFrames; ++frame) game.GetSession().Frame();
    const Frames frames = game.TakeFrames();
    return std::accumulate(frames.begin(), frames.end(), 0.0, [](double sum, auto& f) { return sum + f.seconds; });
  };
  state.counters["first_ms"] = load() * 1000;  // with shaders to compile and pictures to decode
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

void Register(const char* name, void (*run)(benchmark::State&), int iterations) {
  benchmark::RegisterBenchmark(name, run)->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace fm::bench

/// With --brief, only enough of each to show that it runs.
int main(int argc, char** argv) try {
  using namespace fm::bench;
  benchmark::Initialize(&argc, argv);
  const bool brief = argc == 2 && std::string_view(argv[1]) == "--brief";
  if (!brief && benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::AddCustomContext("assets_mb", fmt::format("{:.1f}", AssetMegabytes()));
  Register("start_to_menu", StartToMenu, 1);
  Register("frame_simulate", FrameSimulate, brief ? 300 : 10000);
  Register("frame_draw", FrameDraw, brief ? 30 : 3600);
  Register("level_load", LevelLoad, brief ? 2 : 100);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
} catch (const std::exception& problem) {
  fmt::print(stderr, "bench: {}\n", problem.what());
  return 1;
}

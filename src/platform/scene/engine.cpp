#include "platform/scene/engine.h"

#include "platform/content/template_library.h"
#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_manager.h"
#include "platform/timing/call_scheduler.h"
#include "platform/timing/game_clock.h"
#include "platform/timing/random_source.h"
#include "platform/timing/routine_runner.h"

namespace fm {
namespace {

/// Routines that resume one another's conditions in a chain are answered this many links deep in one frame.
constexpr int kAnswerPasses = 4;

}  // namespace

Engine::Engine(uint64_t seed) {
  ResetLaunchState();
  installedSystem<Engine> = this;
  Add<GameClock>();
  Add<RandomSource>(seed);
  Add<TemplateLibrary>();
  Add<Lifecycle>();
  Add<RoutineRunner>();
  Add<CallScheduler>();
  Add<SceneManager>();
}

Engine::~Engine() {
  Scenes().UnloadEverything();
  ResetLaunchState();
  while (!systems_.empty()) {
    systems_.back().system.reset();
    systems_.back().uninstall();
    systems_.pop_back();
  }
  installedSystem<Engine> = nullptr;
}

void Engine::ForEachSystem(void (System::*step)()) {
  for (size_t i = 0; i < systems_.size(); ++i) (*systems_[i].system.*step)();
}

void Engine::RunFrame(double realSeconds, bool draw) {
  GameClock& clock = Clock();
  Lifecycle& life = Use<Lifecycle>();
  RoutineRunner& routines = Use<RoutineRunner>();

  clock.Advance(realSeconds);
  life.StartPending();
  ForEachSystem(&System::BeginFrame);
  while (clock.BeginFixedStep()) {
    life.Run(FrameHook::FixedStep);
    ForEachSystem(&System::FixedStep);
    routines.Resume(Wait::Moment::FixedStep);
    clock.EndFixedStep();
  }
  life.Run(FrameHook::Frame);
  routines.Resume(Wait::Moment::Frame);
  Use<CallScheduler>().FireDue();
  ForEachSystem(&System::Move);
  ForEachSystem(&System::Animate);
  life.Run(FrameHook::AfterFrame);
  // What a routine waits for may come about later in the frame than it asked, and it hears of it before the frame is
  // drawn: so no frame shows one part of a change without the rest, like the controls under the panel that they end.
  for (int pass = 0; pass < kAnswerPasses && routines.ResumeAnswered(); ++pass) {
  }
  ForEachSystem(&System::Settle);
  if (draw) Draw();
  routines.Resume(Wait::Moment::EndOfFrame);
  life.DestroyDue();
  Scenes().FinishLoads();
  life.FreeDestroyed();
  ForEachSystem(&System::EndFrame);
}

void Engine::Draw() { ForEachSystem(&System::Draw); }

void Engine::SetPaused(bool paused) {
  Use<Lifecycle>().Broadcast([paused](Component& component) { component.OnAppPaused(paused); });
  ForEachSystem(&System::EndFrame);  // no frame may follow to store what they wrote
}

void Engine::ReportLowMemory() { Use<Lifecycle>().Broadcast(&Component::OnLowMemory); }
void Engine::AnnounceQuit() { Use<Lifecycle>().Broadcast(&Component::OnAppQuit); }

}  // namespace fm

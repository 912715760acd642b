/*
 * Runs one game at a time and drives it frame by frame. Start builds the app, Frame advances it,
 * and Quit and Kill take it down through End; a later Start uses the same profile and goes on from
 * the clock that End kept. The log sink gathers events and the first new error, which CheckLog
 * turns into a `StepFailed` after a frame or at the end.
 */
#include "playtest/session.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/desktop/display.h"
#include "platform/input/input.h"
#include "platform/network/room_client.h"
#include "playtest/game/report.h"
#include "playtest/game/screen_flaws.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

constexpr std::string_view kEventPrefix = "event Is:: ";
constexpr std::string_view kDefaultClock = "2026-01-05T08:00:00";

std::filesystem::path MakeTemporaryFolder() {
  // `mkdtemp` writes the final name over the Xs, so it needs a string that it can change.
  std::string path = std::filesystem::temp_directory_path() / "playtest.XXXXXX";
  if (!mkdtemp(path.data())) throw BadScript("cannot make a folder for the profile");
  return path;
}

}  // namespace

Session::Session(Options options)
    : options_(std::move(options)),
      temporaryProfile_(options_.profile.empty()),
      clock_(*DateTime::Parse(kDefaultClock)),
      pacer_(options_.fps) {
  // `temporaryProfile_` is settled before the option is filled in, so the destructor removes only
  // a folder made here.
  if (temporaryProfile_) options_.profile = MakeTemporaryFolder();
  if (!options_.sound.empty()) recording_ = std::make_unique<SoundRecording>(options_.sound);
  Log::SetSink([this](std::string_view line) {
    Print(line);
    if (line.starts_with(kEventPrefix)) events_.emplace_back(line.substr(kEventPrefix.size()));
    // Keeps the first line that arrives with the error count above `errorsSeen_`; later ones are
    // passed over until CheckLog empties `firstError_`.
    if (firstError_.empty() && Log::ErrorCount() > errorsSeen_) firstError_ = line;
  });
}

Session::~Session() {
  // The app closes while the sink still listens. The sink holds `this`, so it must go before the
  // session does, and the folder goes after the app and the settings that use it.
  app_.reset();
  idleSettings_.reset();
  Log::SetSink({});
  std::error_code ignored;
  if (temporaryProfile_) std::filesystem::remove_all(options_.profile, ignored);
}

Engine& Session::NeedGame() {
  if (!app_) throw StepFailed("the game is not running");
  return app_->GetEngine();
}

void Session::Start(const std::string& scene) {
  if (app_) throw StepFailed("the game is running already");
  // The app is about to use the same profile folder, so the idle store is closed first.
  idleSettings_.reset();
  frames_ = 0;
  events_.clear();
  const AudioSystem::Device audio = recording_          ? AudioSystem::Device::Loopback
                                    : options_.speakers ? AudioSystem::Device::Speakers
                                                        : AudioSystem::Device::None;
  app_ = std::make_unique<App>(AppOptions{
      .seed = options_.seed, .profileFolder = options_.profile, .audio = audio, .screenSize = options_.size});
  Calendar().Set(clock_);
  // The set-ups find the app built and the clock set, but the scene not yet started.
  for (const std::function<void()>& setUp : setUps_) setUp();
  drawn_ = false;
  if (!options_.shots.empty() && !options_.runFrame)
    app_->GetEngine().Add<Display>(WindowOptions{.size = options_.size, .offscreen = true});
  app_->Start(scene);
}

void Session::Quit() {
  NeedGame().AnnounceQuit();
  End();
}

void Session::Kill() {
  NeedGame();
  Stored().Abandon();
  RoomService().Abandon();
  End();
}

void Session::End() {
  // Read before the app goes, so that the next Start resumes from this time.
  clock_ = Calendar().Now();
  app_.reset();
  // Comes after the app is gone, so that errors logged while it closes count too.
  CheckLog();
}

void Session::GoToBackground(float seconds) {
  Engine& engine = NeedGame();
  Input().ReleaseEverything();
  engine.SetPaused(true);
  // Only the calendar skips ahead: however long the absence, a single frame runs afterwards.
  Calendar().Skip(seconds);
  engine.SetPaused(false);
  Frame();
}

// Start destroys the idle store, so a reference from here must not be kept across it.
StoredSettings& Session::Settings() {
  if (app_) return Stored();
  if (!idleSettings_) idleSettings_.emplace(options_.profile);
  return *idleSettings_;
}

void Session::SetClock(DateTime now) {
  clock_ = now;
  if (app_) Calendar().Set(now);
}

void Session::Configure(std::function<void()> setUp) {
  if (app_) setUp();
  // Kept even when it was applied at once, because each later Start applies it again.
  setUps_.push_back(std::move(setUp));
}

void Session::Frame() {
  Engine& engine = NeedGame();
  if (options_.realTime) pacer_.Wait();
  ++frames_;
  if (options_.runFrame) {
    options_.runFrame(engine, 1.0 / options_.fps);
  } else {
    engine.RunFrame(1.0 / options_.fps, !options_.shots.empty());
    drawn_ = !options_.shots.empty();
  }
  if (recording_) recording_->Append(Audio().RenderMix(recording_->FramesFor(1.0 / options_.fps)));
  if (options_.traceStored) TraceStored();
  CheckLog();
  // Errors come before a quit. Quit destroys the app, so `engine` must not be used after it, and a
  // further Frame throws.
  if (engine.IsQuitRequested()) {
    Print("the game has quit");
    Quit();
  }
}

void Session::CheckLog() {
  // The count catches up before the throw, so no error is reported twice: with 2 seen and 5
  // logged, this throws once, with the first of the three.
  if (std::exchange(errorsSeen_, Log::ErrorCount()) == Log::ErrorCount()) return;
  throw StepFailed(fmt::format("the game logged an error: {}", std::exchange(firstError_, {})));
}

void Session::TraceStored() {
  if (Stored().All() == traced_) return;
  // New and changed keys are printed; a removed one goes without a line.
  for (const auto& [key, value] : Stored().All()) {
    const auto old = traced_.find(key);
    if (old == traced_.end() || old->second != value) Print(fmt::format("stores {} {}", key, Spell(value)));
  }
  traced_ = Stored().All();
}

void Session::Wait(float seconds) {
  // With a frame time of 0.02, half a second makes 25 frames, and 0.005 seconds makes none.
  for (long frame = std::lround(seconds / FrameTime()); frame > 0; --frame) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& holds, float seconds) {
  // The condition is asked before the first frame and again after the last, so zero seconds still
  // gives it one chance.
  for (long framesLeft = std::lround(seconds / FrameTime()); !holds(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Frame();
  }
  return true;
}

void Session::Print(std::string_view line) const {
  if (options_.quiet) return;
  fmt::print("[{:.2f}] {}\n", Seconds(), line);
  std::fflush(stdout);
}

void Session::Shot(const std::string& name) {
  Engine& engine = NeedGame();
  if (options_.inspect) {
    for (const std::string& flaw : ScreenFlaws()) Print(fmt::format("flaw in {}: {}", name, flaw));
  }
  if (options_.shots.empty()) return;
  // Before the first frame there is no picture yet: that of the scene as it stands is the nearest.
  if (!TryUse<Display>()) engine.Add<Display>(WindowOptions{.size = options_.size, .offscreen = true});
  // `drawn_` stays false when `runFrame` replaces the engine's own frame, so the picture has to be
  // drawn here.
  if (!drawn_) engine.Draw();
  const std::filesystem::path file = options_.shots / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  Use<Display>().GetWindow().Capture().Save(file);
}

}  // namespace fm::playtest

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"
#include "playtest/sound_recording.h"

namespace fm::playtest {

struct Options {
  /// Empty: a temporary one.
  std::filesystem::path profile;
  uint64_t seed = 1;
  int fps = 60;
  glm::ivec2 size{1280, 720};
  /// Empty: no pictures.
  std::filesystem::path shots;
  bool realTime = false;
  /// Empty: the game stays silent. Otherwise the wave file that its mix is written to, frame by frame.
  std::filesystem::path sound;
  /// Without `sound`: opens the system's sound device, as the game does, for a tool that measures the whole game.
  bool speakers = false;
  bool quiet = false;
  /// Prints what each frame stores.
  bool traceStored = false;
  /// Prints the flaws of the screen at each shot.
  bool inspect = false;
  /// Runs a frame of that many seconds, for a tool that draws or times them. Empty: each frame is drawn when there
  /// are `shots` to take, as the game draws it, and not at all otherwise.
  std::function<void(Engine&, double)> runFrame;
};

/// The device that a script holds: its profile, its clock, and the game when that runs.
class Session {
 public:
  explicit Session(Options options);
  ~Session();

  bool IsRunning() const { return app_ != nullptr; }
  /// Throws `StepFailed` when the game does not run.
  Engine& NeedGame();
  void Start(const std::string& scene = "Splash");
  void Quit();
  void Kill();
  void GoToBackground(float seconds);

  /// The game's, or the profile's own while the game does not run.
  StoredSettings& Settings();
  void SetClock(DateTime now);
  /// Runs now if the game does, and at every later start before the first scene: how the outside world stands.
  void Configure(std::function<void()> setUp);

  /// Throws `StepFailed` when the game has logged an error.
  void Frame();
  void Wait(float seconds);
  /// Runs frames until it holds; false when the time is up first.
  bool WaitUntil(const std::function<bool()>& holds, float seconds);
  double Seconds() const { return static_cast<double>(frames_) / options_.fps; }
  float FrameTime() const { return 1.0f / static_cast<float>(options_.fps); }
  uint64_t Seed() const { return options_.seed; }

  /// The design events since `ForgetEvents`.
  const std::vector<std::string>& Events() const { return events_; }
  void ForgetEvents() { events_.clear(); }
  void Print(std::string_view line) const;
  void Shot(const std::string& name);

 private:
  void End();
  void CheckLog();
  void TraceStored();

  Options options_;
  bool temporaryProfile_ = false;
  std::optional<StoredSettings> idleSettings_;
  std::unique_ptr<SoundRecording> recording_;
  std::unique_ptr<App> app_;
  std::vector<std::function<void()>> setUps_;
  DateTime clock_;
  FramePacer pacer_;
  int64_t frames_ = 0;
  /// Whether the window holds what the last frame drew.
  bool drawn_ = false;
  int errorsSeen_ = 0;
  std::string firstError_;
  std::vector<std::string> events_;
  StoredSettings::Values traced_;
};

}  // namespace fm::playtest

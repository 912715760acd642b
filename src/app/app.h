#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace fm {

/// What the entry hands in. The defaults leave the machine alone.
struct AppOptions {
  uint64_t seed = 1;
  /// Empty keeps the stored settings in memory.
  std::string profileFolder;
  AudioSystem::Device audio = AudioSystem::Device::None;
  Vec2 screenSize{1280, 720};
};

/// Starts reading what every level needs on other threads, so that the first does not wait for it. Keep the result
/// while the game runs.
[[nodiscard]] std::jthread PreloadLevels();

/// One launch of the game, as the shipped program, the tools and the tests share it. It shows nothing until a
/// `Display` is added to its engine.
class App {
 public:
  explicit App(const AppOptions& options);

  Engine& GetEngine() { return engine_; }
  /// Loads the first scene.
  void Start(const std::string& scene = "Splash");

 private:
  Engine engine_;
};

}  // namespace fm

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/signal.h"
#include "platform/scene/system.h"

namespace fm {

/// Owns the systems and runs the frames. One exists at a time; making it is a launch of the game.
/// It comes with the clock, the random source, the scenes, routines and scheduled calls; the entry adds the rest.
class Engine {
 public:
  explicit Engine(uint64_t seed);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Unloads everything, which runs `OnDisabled` and `OnDestroyed`, then ends the systems, the newest first.
  ~Engine();

  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    return Provide<T>(std::make_unique<T>(std::forward<Args>(arguments)...));
  }

  /// Adds a system that is reached through its interface: `Use<Interface>()`.
  template <class Interface>
  Interface& Provide(std::unique_ptr<Interface> system) {
    installedSystem<Interface> = system.get();
    systems_.push_back({std::move(system), [] { installedSystem<Interface> = nullptr; }});
    return *installedSystem<Interface>;
  }

  /// One frame that took `realSeconds`. Without `draw` the systems' `Draw` step is left out, and nothing else.
  void RunFrame(double realSeconds, bool draw = true);
  /// Only the `Draw` step, for a picture of the frame that has just run.
  void Draw();

  /// The app goes to the background or comes back.
  void SetPaused(bool paused);
  void ReportLowMemory();
  /// Asks whoever keeps pictures or the like that no scene needs to let go of them.
  void ReleaseUnusedAssets() const { onReleaseAssets.Raise(); }
  Signal<> onReleaseAssets;

  /// The pace, in frames a second, that the entry's loop keeps.
  void SetFrameRate(int frameRate) { frameRate_ = frameRate > 0 ? frameRate : 1; }
  int FrameRate() const { return frameRate_; }
  /// Tells the components that the app ends in order. Destroying the engine without it is an abrupt end.
  void AnnounceQuit();

  /// The game asks to end; the entry's loop sees it.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

 private:
  void ForEachSystem(void (System::*step)());

  struct Entry {
    std::unique_ptr<System> system;
    void (*uninstall)();
  };

  std::vector<Entry> systems_;
  int frameRate_ = 60;
  bool quitRequested_ = false;
};

}  // namespace fm

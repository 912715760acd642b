#pragma once

#include <memory>

#include "platform/render/draw_counts.h"
#include "platform/render/window.h"
#include "platform/scene/system.h"

namespace fm {

/// The window and what draws into it: the cameras, then the interface. Without it the game runs unseen, and the same.
class Display : public System {
 public:
  /// Throws `std::runtime_error` with a message for the player when no display serves.
  explicit Display(const WindowOptions& options);
  ~Display() override;

  Window& GetWindow() { return window_; }

  void Draw() override;
  /// Of the last frame, the interface included.
  const DrawCounts& Counts() const { return counts_; }

 private:
  struct Painters;

  Window window_;
  std::unique_ptr<Painters> painters_;
  DrawCounts counts_;
};

}  // namespace fm

#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/area.h"

namespace fm {

/// The root of a screen. It covers the window and is at least 1280x720 of its own units; the rest of a wider or taller
/// window adds to that. Disabling it hides everything on it while the objects stay active. A canvas inside another is
/// a canvas of its own.
class Canvas : public Component {
 public:
  static inline const Vec2 kReferenceSize{1280, 720};

  static void Describe(Type<Canvas>& type);
  /// Those that are switched on, the lowest first.
  static const std::vector<Ref<Canvas>>& Shown();
  static float PixelsPerUnit();

  /// None for a canvas in the world that is out of sight.
  std::optional<ScreenBox> Box() const;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Higher covers lower; of two equals, the one shown last. It counts from when the canvas is next switched on.
  int order = 0;
  /// Centres it where the main camera sees its object, as a floating label.
  bool inWorld = false;
  /// In the world, it shows up to this many metres from the camera.
  float reach = 5;
};

}  // namespace fm

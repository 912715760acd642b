#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Survives scene loads, and lets go of unused assets when the system runs short of memory.
class LowMemory : public Component {
 public:
  void OnStarted() override;
  void OnLowMemory() override;
};

/// Sets the pace of the frames.
class TargetFrameRate : public Component {
 public:
  static void Describe(Type<TargetFrameRate>& type);
  void OnCreated() override;

  int FrameRate = 60;
};

/// The back key ends the app, without asking.
class QuitOnEscapeOrBack : public Component {
 public:
  void OnFrame() override;
};

}  // namespace fm

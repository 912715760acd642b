/*
 * Small components that pass app-wide matters on to the engine. LowMemory sets 60 frames a second
 * as it starts and TargetFrameRate its own field as it is created, so where both exist the later
 * call counts.
 */
#include "core/state/app_components.h"

#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/scene/engine.h"

namespace fm {

REGISTER_COMPONENT(LowMemory);
REGISTER_COMPONENT(QuitOnEscapeOrBack);
REGISTER_COMPONENT(TargetFrameRate);

void TargetFrameRate::Describe(Type<TargetFrameRate>& type) { type.Field("FrameRate", &TargetFrameRate::FrameRate); }

void LowMemory::OnStarted() {
  Object().KeepAcrossScenes();
  Use<Engine>().SetFrameRate(60);
}

void LowMemory::OnLowMemory() { Use<Engine>().ReleaseUnusedAssets(); }

void TargetFrameRate::OnCreated() { Use<Engine>().SetFrameRate(FrameRate); }

void QuitOnEscapeOrBack::OnFrame() {
  if (Input().WasBackPressed()) Use<Engine>().RequestQuit();
}

}  // namespace fm

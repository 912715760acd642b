/*
 * Finds the figures by tag afresh on each call and keeps no pointer, so callers must check for
 * null every time.
 */
#include "multiplayer/avatar/avatars.h"

#include "core/state/constant.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

// Null when no object has the tag, or when it lacks a `T`.
template <class T>
T* OnTagged(const char* tag) {
  const SceneObject* object = Scenes().FindByTag(tag);
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

ControlsAdapter* Avatars::Intruder() { return OnTagged<ControlsAdapter>(Constant::TAG::PLAYER); }
ControlsAdapter* Avatars::Teacher() { return OnTagged<ControlsAdapter>(Constant::TAG::ENEMY); }
Camera* Avatars::CatchCamera() { return OnTagged<Camera>("IntruderCamera"); }

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Switches an object after `delay` seconds, if it still exists.
Routine SwitchAfter(Ref<SceneObject> object, float delay, bool active);

/// Starts a `SwitchAfter` on `owner` for each object. One that is listed twice has the delay of its first place.
void SwitchAllAfter(Component& owner, const std::vector<Ref<SceneObject>>& objects, const std::vector<float>& delays,
                    bool active);

/// Throws a ContentError unless the list named `delayField` has a delay for each object.
void RequireDelays(const std::vector<Ref<SceneObject>>& objects, const std::vector<float>& delays,
                   std::string_view delayField);

}  // namespace fm

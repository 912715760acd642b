#pragma once

#include <functional>

#include "platform/ui/button.h"
#include "playtest/game/view.h"
#include "playtest/session.h"

namespace fm::playtest {

/// The layers that the player's look meets.
LayerMask GazeLayers();
/// How far away the player can use something, in metres.
float GazeReach();

/// Turns the view until the crosshair rests on a point, which may move. False when the view will not go there.
bool LookAtPoint(Session& session, const std::function<Vec3()>& point);
/// Throws `StepFailed` when the view will not turn to it.
void LookAt(Session& session, SceneObject& object);
/// And within reach.
bool IsUnderCrosshair(const SceneObject& object);
/// What the crosshair is on, for messages.
std::string DescribeGaze();

/// Null unless a finger can work it.
Button* InteractButton();
/// Waits a moment for the interact button to become usable, and taps it; for an object that has a button of its own,
/// that button. False when it does not.
bool Interact(Session& session, const SceneObject* object = nullptr);

}  // namespace fm::playtest

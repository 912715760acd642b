#pragma once

namespace fm {

class Camera;
class ControlsAdapter;

/// The two figures of a match, the same on both devices. Each is null before the launch and once its player has left.
namespace Avatars {

ControlsAdapter* Intruder();
/// Null for the bot too, which is no avatar.
ControlsAdapter* Teacher();
/// Shows a catch through the intruder's eyes.
Camera* CatchCamera();

}  // namespace Avatars

}  // namespace fm

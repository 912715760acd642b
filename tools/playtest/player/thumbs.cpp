/*
 * Works the joystick and the look pad with one held finger each. `Steer` turns a direction of the
 * world into joystick axes for `Deflect`, and `TurnTowards` drags across the pad by a share of
 * `ViewError`. A call puts a finger down, moves it or lifts it, so callers repeat the calls frame
 * after frame until they are content.
 */
#include "playtest/player/thumbs.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/state/central_variables.h"
#include "multiplayer/avatar/look_camera_multiplayer.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/rect.h"
#include "playtest/game/remembered.h"
#include "playtest/game/view.h"

namespace fm::playtest {
namespace {

constexpr float kFastestTurn = 420;  // degrees a second
/// Of the way that is left, a second. The game may turn only in its fixed steps, so a greedy thumb would overshoot.
constexpr float kTurnRate = 22;

Joystick* ReachableJoystick() {
  return FindRemembered<Joystick>([](const Joystick& stick) { return Ui().CanReach(stick); });
}

LookPad* PadAt(Vec2 pixel) { return dynamic_cast<LookPad*>(Ui().ElementAt(pixel)); }

std::optional<Vec2> FreeSpotOnLookPad() {
  for (const float y : {0.5f, 0.65f, 0.35f}) {
    for (const float x : {0.6f, 0.5f, 0.75f, 0.35f}) {
      // A spot counts only if the look pad is what a finger would meet there, not a button above
      // it.
      if (PadAt(Vec2(x, y) * Input().ScreenSize())) return Vec2(x, y) * Input().ScreenSize();
    }
  }
  return std::nullopt;
}

}  // namespace

Vec2 ViewError(Vec3 direction) {
  const Vec2 now = AnglesOf(NeedCamera().Object().Forward());
  Vec2 wanted = AnglesOf(direction);
  // A match's view hardly tilts down, and all that it can use is tall enough for that.
  if (const auto* view = NeedCamera().Object().Get<LookCameraMultiplayer>())
    wanted.x = std::min(wanted.x, view->lowerLimit);
  // Yaw goes the short way round: from 350 to 10 degrees is 20, not -340.
  return {wanted.x - now.x, DeltaAngle(now.y, wanted.y)};
}

bool Thumbs::HaveControl() {
  if (Clock().Scale() == 0 || !ReachableJoystick()) return false;
  // In a match, or without a `GameManager`, a reachable joystick is enough; otherwise the game's
  // own switches for walking must be on too.
  if (CentralVariables::GAME_TYPE == gType::multi || !GameManager::Instance) return true;
  const MovementController* legs = GameManager::Instance->playerController->movementController;
  return GameManager::Instance->IsInputAllowed && legs && legs->IsRunning() && legs->isActive;
}

bool Thumbs::Deflect(Vec2 axes) {
  const Joystick* stick = ReachableJoystick();
  // A finger that has lost its control must lift before it can come down again.
  if (!stick || (stick_ && !stick->IsTouched())) {
    stick_.reset();
    return stick != nullptr;
  }
  const ScreenBox box = BoxOf(stick->Object());
  if (stick_) {
    stick_->MoveTo(box.ToScreen(axes * stick->radius));
  } else {
    // The first call only puts the finger on the centre. The axes take effect from the next call
    // on.
    stick_.emplace(box.centre);
  }
  return true;
}

bool Thumbs::Steer(Vec3 direction) {
  // Takes the camera's yaw out of the direction: one at yaw 90, with the camera at yaw 90 as well,
  // becomes straight ahead, axes (0, 1).
  const Vec3 relative = AngleAxis(-AnglesOf(NeedCamera().Object().Forward()).y, kUp) * Normalized(Flat(direction));
  return Deflect({relative.x, relative.z});
}

bool Thumbs::TurnTowards(Vec3 direction, float frameTime) {
  const std::optional<Vec2> spot = FreeSpotOnLookPad();
  const LookPad* pad = spot ? PadAt(*spot) : nullptr;
  if (!pad || (look_ && !pad->IsTouched())) {
    look_.reset();
    return pad != nullptr;
  }
  if (!look_) {
    look_.emplace(*spot);
    return true;
  }
  // Game time, so that the drag shrinks in slow motion and is nothing while time stands still.
  const float gameTime = frameTime * Clock().Scale();
  const Vec2 error = ViewError(direction);
  // At 60 frames a second and normal speed, the share is 22 / 60, or 0.37: an error of 10 degrees
  // gives a turn of 3.7. An error of 90 would give 33 and is cut to 7. On long frames the share
  // stops at half. Positive pitch is down, hence the changed sign.
  const Vec3 turn =
      ClampLength(Vec3(error.y, -error.x, 0) * std::min(kTurnRate * gameTime, 0.5f), kFastestTurn * gameTime);
  const Vec2 next = look_->Position() + Vec2(turn) / pad->degreesPerUnit * Canvas::PixelsPerUnit();
  if (Area{Vec2(0), Input().ScreenSize()}.Contains(next)) {
    look_->MoveTo(next);
  } else {
    // At the edge of the screen the finger lifts, and the next call sets it down on a free spot
    // again.
    look_.reset();
  }
  return true;
}

}  // namespace fm::playtest

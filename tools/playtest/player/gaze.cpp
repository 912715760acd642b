/*
 * Turns the view to an object, tells what the crosshair meets and taps the button that uses it.
 * `LookAt` picks a point on the object and `LookAtPoint` steers there with `Thumbs`, frame by
 * frame; `IsUnderCrosshair` and `Interact` are for the caller to use afterwards. Reach and layers
 * come from the game's own gaze component while one is checking, and from fixed defaults
 * otherwise.
 */
#include "playtest/player/gaze.h"

#include "interaction/approach/button_zone.h"
#include "interaction/approach/interactable.h"
#include "interaction/view/interaction_with_view.h"
#include "platform/platform.h"
#include "playtest/game/finder.h"
#include "playtest/game/remembered.h"
#include "playtest/player/thumbs.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

constexpr float kAimedWithin = 0.12f;  // degrees
constexpr float kCloseEnough = 3;      // degrees, for something that will not keep still
// Seconds.
constexpr float kLookPatience = 4;
constexpr float kGameNoticesWithin = 0.25f;
constexpr float kButtonPatience = 2;

const InteractionWithView* PlayerGaze() {
  return FindRemembered<InteractionWithView>(
      [](const auto& gaze) { return gaze.IsRunning() && gaze.isCheckingWithView; });
}

}  // namespace

LayerMask GazeLayers() { return PlayerGaze() ? PlayerGaze()->layerContainingObjects : PhysicsWorld::DefaultLayers(); }

float GazeReach() { return PlayerGaze() ? PlayerGaze()->viewDistance : 3; }

bool LookAtPoint(Session& session, const std::function<Vec3()>& point) {
  // Works out the point and the view anew at each call, since both may move.
  const auto error = [&] { return glm::length(ViewError(point() - ViewPosition())); };
  // In several touches, since the game may stop following a finger, as at the end of a tutorial step.
  for (int touch = 0; touch < 4; ++touch) {
    {
      // Lives only in this block, so the finger lifts before the final measurement. Each of the
      // four touches gets a quarter of the patience, 1 s.
      Thumbs thumbs;
      int steadyFrames = 0;
      const auto aimed = [&] {
        // Three good frames in a row are needed, so that a view swinging past the point does not
        // count. Errors of 0.1, 0.1, 0.2 and 0.1 degrees leave the count at 1.
        steadyFrames = error() < kAimedWithin ? steadyFrames + 1 : 0;
        if (steadyFrames < 3) thumbs.TurnTowards(point() - ViewPosition(), session.FrameTime());
        return steadyFrames >= 3;
      };
      session.WaitUntil(aimed, kLookPatience / 4);
    }
    // Lets a frame pass with the finger up, then allows twice the tolerance, 0.24 degrees.
    session.Frame();
    if (error() < 2 * kAimedWithin) return true;
  }
  return error() < kCloseEnough;
}

void LookAt(Session& session, SceneObject& object) {
  // The object may go away while the view turns; `follow` then stays with the last point.
  const Ref<SceneObject> target = &object;
  std::optional<Vec3> aim = FindAim(object, ViewPosition(), GazeReach(), GazeLayers());
  // Something out of reach can still be looked at, and with no point to hit at all its centre has
  // to do.
  if (!aim) aim = FindAim(object, ViewPosition(), kAnyDistance, GazeLayers());
  Vec3 point = aim.value_or(CentreOf(object));
  // Kept in the object's own space, so that the point travels with a door that swings or a drawer
  // that slides.
  const Vec3 local = object.PointToLocal(point);
  const auto follow = [&] { return point = target ? target->PointToWorld(local) : point; };
  if (!LookAtPoint(session, follow)) {
    const Vec2 error = ViewError(point - ViewPosition());
    throw StepFailed(fmt::format("the view will not turn to it: {:.0f} degrees of pitch and {:.0f} of yaw are left",
                                 error.x, error.y));
  }
  session.Wait(kGameNoticesWithin);
}

bool IsUnderCrosshair(const SceneObject& object) {
  const std::optional<RayHit> hit =
      GazeTowards(object, NeedCamera().ViewportRay(Vec2(0.5f)), GazeReach(), GazeLayers());
  // The ray may meet a part of the object, such as a child with its own collider.
  return hit && hit->Object().IsInside(object);
}

std::string DescribeGaze() {
  // Not limited to the reach, so that a message can also name what is too far away to use.
  const std::optional<RayHit> hit = Physics().Raycast(NeedCamera().ViewportRay(Vec2(0.5f)), kAnyDistance, GazeLayers());
  return hit ? fmt::format("the crosshair is on {}, {:.1f} m away", hit->Object().Path(), hit->distance)
             : "the crosshair is on nothing";
}

// Every mode gives its interact button the captured mouse's click.
Button* InteractButton() {
  for (Button* button : UsableButtons()) {
    if (std::ranges::count(button->keys, Key::Click) > 0) return button;
  }
  return FindUsableButton("HUD.interactButton");
}

// An object of the older kind has a button of its own, beside the interact button, while the view is in its zone.
Button* OwnButtonOf(const SceneObject& object) {
  SceneObject* own = nullptr;
  if (const auto* owner = object.GetInParent<Interactable>()) {
    own = owner->interactionBtn;
  } else if (const auto* zone = object.GetInParent<ButtonZone>()) {
    own = zone->interactionBtn;
  }
  return own ? own->Get<Button>() : nullptr;
}

bool Interact(Session& session, const SceneObject* object) {
  // An object with a button of its own is used through that one alone. While it is not usable, the
  // shared interact button is not tapped in its place, even if it is up.
  Button* own = object ? OwnButtonOf(*object) : nullptr;
  const auto usable = [own]() -> Button* {
    if (!own) return InteractButton();
    return std::ranges::count(UsableButtons(), own) > 0 ? own : nullptr;
  };
  if (!session.WaitUntil([&] { return usable() != nullptr; }, kButtonPatience)) return false;
  Tap(session, *usable());
  return true;
}

}  // namespace fm::playtest

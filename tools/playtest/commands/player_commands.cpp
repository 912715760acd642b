/*
 * Builds the steps that enter levels, move the player and turn the view. Walks are handed to a
 * `Walker` with a goal function instead of a fixed point, so an object that moves or disappears on
 * the way is taken into account each time the goal is asked for. Using an object joins these
 * parts: walk within reach, turn to it, check the crosshair, then interact.
 */
#include <fmt/core.h>

#include "playtest/commands/commands.h"
#include "playtest/game/finder.h"
#include "playtest/player/gaze.h"
#include "playtest/player/routes.h"
#include "playtest/player/walker.h"

namespace fm::playtest {
namespace {

constexpr float kLongestWalk = 120;     // seconds
constexpr float kBesideAFigure = 1.2f;  // metres

Step Enter(Line& line) {
  const int episode = line.TakeInteger("EPISODE");
  const int level = line.TakeInteger("LEVEL");
  if (episode < 1 || episode > 4 || level < 1) throw BadScript("episodes are 1 to 4, and levels count from 1");
  return GivesInput([=](Session& session) { EnterLevel(session, episode, level); });
}

Step Stick(Line& line) {
  const float x = line.TakeNumber("X");
  const Vec2 axes{x, line.TakeNumber("Y")};
  return GivesInput([axes, seconds = line.TakeSeconds()](Session& session) {
    {
      Thumbs thumbs;
      if (!thumbs.Deflect(axes)) throw StepFailed("the joystick is hidden or covered");
      session.Frame();
      thumbs.Deflect(axes);
      session.Wait(seconds);
    }
    session.Frame();
  });
}

Step Walk(Line& line) {
  return GivesInput([name = line.Take("OBJECT")](Session& session) {
    // Held as a `Ref` because the object may be destroyed during the walk; the goal tests it
    // before each use.
    const Ref<SceneObject> object = &NeedObject(name);
    const Vec3 first = object->Position();
    // A marker that vanishes as the player comes near has done its job.
    const auto goal = [&]() -> std::optional<Vec3> {
      if (!object || !object->IsActive()) return std::nullopt;
      const Vec3 point = object->Position();
      // Only an object that has left its first place can count as beside the player. One that has
      // moved and is 1 m away ends the goal; one at the same distance that never moved is still
      // returned as the point to walk to.
      const bool beside = point != first && Distance(point, PlayerFeet()) < kBesideAFigure;
      return beside ? std::nullopt : std::optional(point);
    };
    Walker walker(session);
    walker.Require(walker.Walk(goal, kLongestWalk));
  });
}

Step Look(Line& line) {
  return GivesInput([name = line.Take("OBJECT")](Session& session) { LookAt(session, NeedObject(name)); });
}

// Walks to a place from which the object can be used, keeping away from the spots in `useless`. It
// throws only if the walk fell short and the object cannot be aimed at from there either.
void WalkIntoReach(Session& session, const std::string& name, const std::vector<Vec3>& useless) {
  // Starts far from everything, so that the first call of the goal plans a spot.
  Vec3 plannedFor{kAnyDistance};
  Vec3 spot{0};
  const auto goal = [&]() -> std::optional<Vec3> {
    const SceneObject& object = NeedObject(name);
    // The shift is measured from the centre last planned for, so slow drift adds up: with steps of
    // 0.12, the third makes 0.36 and a new spot is sought, while small swaying keeps the old one.
    if (Distance(CentreOf(object), plannedFor) > 0.3f) {
      plannedFor = CentreOf(object);
      spot = FindSpotToUse(object, useless).value_or(plannedFor);
    }
    return spot;
  };
  Walker walker(session);
  const Walker::Outcome outcome = walker.Walk(goal, kLongestWalk);
  if (!FindAim(NeedObject(name), ViewPosition(), GazeReach(), GazeLayers())) walker.Require(outcome);
}

Step UseObject(Line& line) {
  return GivesInput([name = line.Take("OBJECT")](Session& session) {
    const auto inReach = [&] {
      return FindAim(NeedObject(name), ViewPosition(), GazeReach(), GazeLayers()).has_value();
    };
    // Again from elsewhere, if the object has moved meanwhile or a door has swung in front of it.
    for (std::vector<Vec3> useless; useless.size() < 4; useless.push_back(PlayerFeet())) {
      WalkIntoReach(session, name, useless);
      // The result is not needed: after at most a second the crosshair test below decides.
      session.WaitUntil(inReach, 1);
      LookAt(session, NeedObject(name));
      if (!IsUnderCrosshair(NeedObject(name))) continue;
      if (!Interact(session, &NeedObject(name))) {
        throw StepFailed("the interact button cannot be used; " + DescribeGaze());
      }
      return;
    }
    throw StepFailed("it cannot be seen from within reach; " + DescribeGaze());
  });
}

Step RoamAbout(Line& line) {
  const float seconds = line.TakeSeconds();
  return GivesInput([seconds, stays = line.TakeIf("here")](Session& session) { Roam(session, seconds, stays); });
}

}  // namespace

Commands PlayerCommands() {
  return {{"enter", Enter}, {"stick", Stick}, {"walk", Walk}, {"look", Look}, {"use", UseObject}, {"roam", RoamAbout}};
}

}  // namespace fm::playtest

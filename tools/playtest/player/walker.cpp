/*
 * Walks the player to a goal with `Thumbs`, along paths from the navigation mesh. `Walk` loops
 * until there is an `Outcome`: `Plan` fetches a path at short intervals and has `LooseThings` bend
 * it, and `Step` steers along it, opens doors and sidesteps when the player gets no further.
 * `Swing` works a door from either of them and then asks for a new plan at once. `Require` turns
 * an outcome other than arrival into a `StepFailed`, and `FindSpotToUse` picks a place from which
 * an object can be used.
 */
#include "playtest/player/walker.h"

#include "interaction/doors/door_manual.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_mover.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "playtest/game/remembered.h"
#include "playtest/player/gaze.h"
#include "playtest/player/loose_things.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

// Metres.
constexpr float kCornerReached = 0.14f;
constexpr float kDoorSeenFrom = 1.5f;
constexpr float kHeadway = 0.5f;
const Vec3 kWaist{0, 0.9f, 0};
// Seconds.
constexpr float kReplanEvery = 0.3f;
constexpr float kControlPatience = 25;
constexpr float kStuckAfter = 1;
constexpr float kDodgeFor = 0.35f;
constexpr float kDoorSwings = 0.7f;
constexpr float kGazeSettles = 0.15f;
constexpr int kMostDodges = 8;
constexpr int kMostSwings = 16;

float PlayerRadius() { return NeedPlayer().Get<CharacterMover>()->radius; }

float WalkingDistance(Vec3 from, Vec3 to) {
  std::vector<Vec3> corners;
  // No path counts as very far, so `FindSpotToUse` ranks such a spot last but does not drop it.
  if (!Navigation().FindPath(from, to, corners)) return kAnyDistance;
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace

SceneObject& NeedPlayer() {
  // In a match both figures are there, and the camera tells which is this device's.
  const auto carriesCamera = [](const Component& mover) {
    return mover.Object().IsActive() && Camera::Main() && Camera::Main()->Object().IsInside(mover.Object());
  };
  if (const Component* mover = FindRemembered<CharacterMover>(carriesCamera)) return mover->Object();
  const std::vector<CharacterMover*> movers = Scenes().FindAll<CharacterMover>();
  if (movers.empty()) throw StepFailed("there is no player");
  // When the camera is not part of an active figure, the one nearest to the view is taken.
  const auto remoteness = [](const Component* mover) { return Distance(mover->Object().Position(), ViewPosition()); };
  return (*std::ranges::min_element(movers, {}, remoteness))->Object();
}

Vec3 PlayerFeet() {
  // The bottom middle of the body's bounds, wherever the object's own origin is.
  const Bounds body = NeedPlayer().Get<CharacterMover>()->WorldBounds();
  return {body.Center().x, body.least.y, body.Center().z};
}

// `goal` is asked again at each plan, so it may move. When it gives nothing, the walk ends as
// `Arrived`.
Walker::Outcome Walker::Walk(const std::function<std::optional<Vec3>()>& goal, float seconds) {
  std::optional<Outcome> outcome;
  const double end = session_.Seconds() + seconds;
  milestone_ = PlayerFeet();
  milestoneTime_ = session_.Seconds();
  dodges_ = 0;
  swings_ = 0;
  // Makes the first turn plan, since `Step` needs corners of this walk.
  replanAt_ = 0;
  while (!outcome) {
    if (session_.Seconds() >= replanAt_) {
      const std::optional<Vec3> point = goal();
      outcome = point ? Plan(*point) : Outcome::Arrived;
    }
    if (!outcome) outcome = session_.Seconds() < end ? Step() : Outcome::OutOfTime;
    // Lifts the fingers before the last frame, so that the game sees them go before the caller
    // carries on.
    if (outcome) thumbs_.reset();
    session_.Frame();
  }
  return *outcome;
}

std::optional<Walker::Outcome> Walker::Step() {
  const Vec3 feet = PlayerFeet();
  const std::optional<Vec3> corner = NextCorner(feet);
  if (!corner) return Outcome::Arrived;
  if (!Thumbs::HaveControl()) {
    thumbs_.reset();
    // Time without control must not count as being stuck, so the clock for that moves along. It
    // has a limit of its own, 25 s without a break.
    milestoneTime_ = session_.Seconds();
    uncontrolledFor_ += session_.FrameTime();
    return uncontrolledFor_ > kControlPatience ? std::optional(Outcome::NoControl) : std::nullopt;
  }
  uncontrolledFor_ = 0;
  // Comes before the test for being stuck, because `Swing` restarts that clock: time spent at a
  // door is not held against the player.
  if (const std::optional<Outcome> failure = OpenDoorAhead(feet)) return failure;
  if (IsStuck(feet)) return Outcome::Stuck;

  const Vec3 way = Flat(*corner - feet);
  const bool dodging = session_.Seconds() < dodgeUntil_;
  if (!thumbs_) thumbs_.emplace();
  // The first two dodges go 80 degrees to the side; from the third on, 125 degrees also takes the
  // player back a little.
  thumbs_->Steer(dodging ? AngleAxis(side_ * (dodges_ > 2 ? 125 : 80), kUp) * way : way);
  // Looks at the first point more than half a metre away, as the direction to a nearer one changes
  // abruptly while the player passes it.
  const auto ahead = std::find_if(corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end(),
                                  [&](Vec3 point) { return Distance(point, feet) > kHeadway; });
  if (ahead != corners_.end())
    thumbs_->TurnTowards(Normalized(Flat(*ahead - feet)) - kUp * 0.1f, session_.FrameTime() / 3);
  return std::nullopt;
}

std::optional<Vec3> Walker::NextCorner(Vec3 feet) {
  // Long frames need a wider margin, or the player would step over a corner and turn back for it.
  // At 10 frames a second it is 0.4 m; at 60 the 0.14 m holds.
  const float reached = std::max(kCornerReached, 4 * session_.FrameTime());
  while (next_ < corners_.size() && Length(Flat(corners_[next_] - feet)) < reached) ++next_;
  return next_ < corners_.size() ? std::optional(corners_[next_]) : std::nullopt;
}

std::optional<Walker::Outcome> Walker::OpenDoorAhead(Vec3 feet) {
  // Along the way itself, so that a door that is only passed stays shut.
  std::optional<RayHit> hit;
  float sight = kDoorSeenFrom;
  // Spends the 1.5 m of sight leg by leg: a corner 1 m away leaves 0.5 m for the leg behind it.
  for (size_t i = next_; !hit && sight > 0 && i < corners_.size(); feet = corners_[i++]) {
    const float length = std::min(sight, Distance(feet, corners_[i]));
    hit = Physics().Raycast({feet + kWaist, corners_[i] - feet}, length, GazeLayers(), Triggers::Ignore);
    sight -= length;
  }
  if (!hit) return std::nullopt;
  // Kept for the messages of `Require`, even when it is no door.
  obstacle_ = hit->Object().Path();
  const DoorManual* door = hit->Object().GetInParent<DoorManual>();
  // A door that is open but in the way is a matter for `Plan`.
  if (!door || door->isOpen) return std::nullopt;
  if (door->isLocked) return Outcome::LockedDoor;
  Swing(hit->Object());
  return std::nullopt;
}

void Walker::Swing(SceneObject& leaf) {
  const Ref<SceneObject> kept = &leaf;
  const auto aim = [&] { return kept ? FindAim(*kept, ViewPosition(), GazeReach(), GazeLayers()) : std::nullopt; };
  // Out of reach or out of swings, the leaf is left alone and the walk goes on; `IsStuck` ends it
  // if need be.
  if (!aim() || swings_ >= kMostSwings) return;
  ++swings_;
  // `LookAtPoint` brings a finger of its own, so the walking ones lift first, and a frame passes
  // for the game to notice.
  thumbs_.reset();
  session_.Frame();
  // A leaf that is still moving gets up to 0.7 s to come to rest. The aim is then taken again,
  // since the earlier one may no longer hold.
  session_.WaitUntil([&] { return !kept || !Tweens().IsTweening(*kept); }, kDoorSwings);
  if (const std::optional<Vec3> point = aim()) {
    LookAtPoint(session_, [&] { return *point; });
    session_.Wait(kGazeSettles);
    if (kept && IsUnderCrosshair(*kept) && Interact(session_)) session_.Wait(kDoorSwings);
  }
  milestoneTime_ = session_.Seconds();
  // The leaf may have moved, so the old way is out of date.
  replanAt_ = 0;
}

std::optional<Walker::Outcome> Walker::Plan(Vec3 goal) {
  const Vec3 feet = PlayerFeet();
  replanAt_ = session_.Seconds() + kReplanEvery;
  // Corner 0 is where the player stands.
  next_ = 1;
  if (!Navigation().FindPath(feet, goal, corners_)) return Outcome::NoWay;
  const Collider* barrier = LooseThings(feet, PlayerRadius()).Avoid(corners_);
  if (!barrier) return std::nullopt;
  obstacle_ = barrier->Object().Path();
  // A door that has opened across the way is closed again.
  const bool close = Distance(barrier->WorldBounds().Center(), feet + kWaist) < kDoorSeenFrom;
  if (close && barrier->Object().GetInParent<DoorManual>() && Thumbs::HaveControl()) Swing(barrier->Object());
  // Even with a barrier the walk goes on along the unbent way.
  return std::nullopt;
}

bool Walker::IsStuck(Vec3 feet) {
  const double now = session_.Seconds();
  if (Distance(feet, milestone_) > kHeadway) {
    // Headway clears the count only when the last dodge ended more than 2 s ago; otherwise the
    // sidesteps themselves would pass for progress.
    if (now > dodgeUntil_ + 2 * kStuckAfter) dodges_ = 0;
    milestone_ = feet;
    milestoneTime_ = now;
  }
  // Measured in game time: at half speed the player gets 2 s instead of 1.
  if ((now - milestoneTime_) * Clock().Scale() < kStuckAfter) return false;
  side_ = -side_;
  // Lies in the future, so the dodge runs its course before the next second begins to count. At
  // normal speed on one spot, the first dodge comes after 1 s and the others 1.35 s apart; the
  // ninth attempt, after about 11.8 s, gives up.
  milestoneTime_ = dodgeUntil_ = now + kDodgeFor;
  return ++dodges_ > kMostDodges;
}

void Walker::Require(Outcome outcome) const {
  if (outcome == Outcome::Arrived) return;
  // Each outcome except `Arrived` needs an entry, or `at` below throws something other than
  // `StepFailed`.
  const std::map<Outcome, std::string> reasons = {
      {Outcome::NoWay, "no way leads there"},
      {Outcome::LockedDoor, obstacle_ + " is in the way, and locked"},
      {Outcome::Stuck,
       "the player cannot move" + (obstacle_.empty() ? "" : "; the last thing in the way was " + obstacle_)},
      {Outcome::NoControl, "the joystick is hidden or covered, or the game holds the player"},
      {Outcome::OutOfTime, "the walk takes too long"}};
  const Vec3 feet = PlayerFeet();
  throw StepFailed(fmt::format("at [{:.2f}, {:.2f}, {:.2f}], {}", feet.x, feet.y, feet.z, reasons.at(outcome)));
}

std::optional<Vec3> FindSpotToUse(const SceneObject& object, const std::vector<Vec3>& useless) {
  constexpr float kSteepestUp = -40, kSteepestDown = 68;  // degrees, within what the view allows
  const Vec3 feet = PlayerFeet();
  const Vec3 eyeHeight{0, ViewPosition().y - feet.y, 0};
  const Vec3 centre = CentreOf(object);
  const float floor = Navigation().StandingPoint(centre).value_or(centre).y;
  // Gathered around the object, not the player, because the spots to be tested lie there.
  const LooseThings looseThings({centre.x, floor, centre.z}, PlayerRadius());
  std::vector<std::pair<float, Vec3>> spots;
  for (const float radius : {1.3f, 0.8f, 1.8f, 2.3f}) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Vec3 around = centre + AngleAxis(static_cast<float>(degrees), kUp) * kForward * radius;
      const std::optional<Vec3> spot = Navigation().NearestPoint({around.x, floor, around.z}, 0.6f);
      if (!spot || looseThings.At(*spot)) continue;
      if (std::ranges::any_of(useless, [&](Vec3 tried) { return Distance(tried, *spot) < kHeadway; })) continue;
      // Arm's length for choice: clear of what swings open, and well within reach.
      const float awkwardness = 3 * std::abs(Length(Flat(*spot - centre)) - 1.3f);
      spots.emplace_back(WalkingDistance(feet, *spot) + awkwardness, *spot);
    }
  }
  std::ranges::stable_sort(spots, {}, &std::pair<float, Vec3>::first);
  const auto sees = [&](Vec3 eye) {
    // Keeps 0.2 m of the reach in hand. Negative pitch is up, so the limits are 40 degrees up and
    // 68 down.
    const std::optional<Vec3> aim = FindAim(object, eye, GazeReach() - 0.2f, GazeLayers());
    return aim && AnglesOf(*aim - eye).x > kSteepestUp && AnglesOf(*aim - eye).x < kSteepestDown;
  };
  // A walk ends a little off its goal, so a spot with a view from all around it goes first.
  for (const float slack : {kCornerReached, 0.0f}) {
    for (const auto& [cost, spot] : spots) {
      const auto seesFrom = [&](Vec3 side) { return sees(spot + eyeHeight + side * slack); };
      if (seesFrom(kRight) && seesFrom(-kRight) && seesFrom(kForward) && seesFrom(-kForward)) return spot;
    }
  }
  return std::nullopt;
}

}  // namespace fm::playtest

#include "playtest/player/walker.h"

#include "interaction/doors/door_manual.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_mover.h"
#include "platform/platform.h"
#include "playtest/player/gaze.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

// Metres.
constexpr float kCornerReached = 0.14f;
constexpr float kDoorSeenFrom = 1.5f;
constexpr float kFeelAhead = 0.7f;
constexpr float kHeadway = 0.5f;
const Vec3 kWaist{0, 0.9f, 0};
// Seconds.
constexpr float kReplanEvery = 0.3f;
constexpr float kControlPatience = 25;
constexpr float kStuckAfter = 1;
constexpr float kDodgeFor = 0.35f;
constexpr float kDoorSwings = 0.7f;
constexpr int kMostDodges = 8;

LayerMask Obstacles() { return GazeLayers(); }

float WalkingDistance(Vec3 from, Vec3 to) {
  std::vector<Vec3> corners;
  if (!Navigation().FindPath(from, to, corners)) return kAnyDistance;
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace

SceneObject& NeedPlayer() {
  // In a match both figures are there, and the camera tells whose this device's is.
  CharacterMover* nearest = nullptr;
  const auto remoteness = [](const Component* mover) { return Distance(mover->Object().Position(), ViewPosition()); };
  for (CharacterMover* mover : Scenes().FindAll<CharacterMover>()) {
    if (!nearest || remoteness(mover) < remoteness(nearest)) nearest = mover;
  }
  if (!nearest) throw StepFailed("there is no player");
  return nearest->Object();
}

Vec3 PlayerFeet() {
  const Bounds body = NeedPlayer().Get<CharacterMover>()->WorldBounds();
  return {body.Center().x, body.least.y, body.Center().z};
}

Walker::Outcome Walker::Walk(const std::function<std::optional<Vec3>()>& goal, float seconds) {
  std::optional<Outcome> outcome;
  const double end = session_.Seconds() + seconds;
  milestone_ = PlayerFeet();
  milestoneTime_ = session_.Seconds();
  dodges_ = 0;
  for (double replanAt = 0; !outcome;) {
    if (session_.Seconds() >= replanAt) {
      replanAt = session_.Seconds() + kReplanEvery;
      next_ = 1;
      const std::optional<Vec3> point = goal();
      if (!point) outcome = Outcome::Arrived;
      if (point && !Navigation().FindPath(PlayerFeet(), *point, corners_)) outcome = Outcome::NoWay;
    }
    if (!outcome) outcome = session_.Seconds() < end ? Step() : Outcome::OutOfTime;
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
    milestoneTime_ = session_.Seconds();
    uncontrolledFor_ += session_.FrameTime();
    return uncontrolledFor_ > kControlPatience ? std::optional(Outcome::NoControl) : std::nullopt;
  }
  uncontrolledFor_ = 0;
  if (const std::optional<Outcome> failure = OpenDoorAhead(feet, *corner)) return failure;
  if (IsStuck(feet)) return Outcome::Stuck;

  const Vec3 way = Flat(*corner - feet);
  const bool dodging = session_.Seconds() < dodgeUntil_;
  if (!thumbs_) thumbs_.emplace();
  thumbs_->Steer(dodging ? AngleAxis(side_ * (dodges_ > 2 ? 125 : 80), kUp) * way : AroundLooseThings(feet, way));
  if (Length(way) > kHeadway) thumbs_->TurnTowards(Normalized(way) - kUp * 0.1f, session_.FrameTime() / 3);
  return std::nullopt;
}

std::optional<Vec3> Walker::NextCorner(Vec3 feet) {
  const float reached = std::max(kCornerReached, 4 * session_.FrameTime());
  while (next_ < corners_.size() && Length(Flat(corners_[next_] - feet)) < reached) ++next_;
  return next_ < corners_.size() ? std::optional(corners_[next_]) : std::nullopt;
}

std::optional<Walker::Outcome> Walker::OpenDoorAhead(Vec3 feet, Vec3 corner) {
  // Along the way itself, so that a door that is only passed stays shut.
  std::optional<RayHit> hit;
  float sight = kDoorSeenFrom;
  for (size_t i = next_; !hit && sight > 0 && i < corners_.size(); feet = corners_[i++]) {
    corner = corners_[i];
    const float length = std::min(sight, Distance(feet, corner) + 0.1f);
    hit = Physics().Raycast({feet + kWaist, corner - feet}, length, Obstacles(), Triggers::Ignore);
    sight -= length;
  }
  const Ref<DoorManual> door = hit ? hit->Object().GetInParent<DoorManual>() : nullptr;
  if (!door || door->isOpen) return std::nullopt;
  obstacle_ = door->Object().Name();
  if (door->isLocked) return Outcome::LockedDoor;
  const std::optional<Vec3> aim = FindAim(hit->Object(), ViewPosition(), GazeReach(), GazeLayers());
  const Vec3 point = aim.value_or(hit->point);
  if (!aim && Distance(PlayerFeet() + kWaist, point) > kFeelAhead) return std::nullopt;  // still round a corner

  thumbs_.reset();
  session_.Frame();
  LookAtPoint(session_, [point] { return point; });
  session_.Wait(0.15f);
  if (door && !door->isOpen && !Interact(session_)) {
    obstacle_ += ", which will not open: " + DescribeGaze();
    return Outcome::Stuck;
  }
  session_.Wait(kDoorSwings);
  milestoneTime_ = session_.Seconds();
  return std::nullopt;
}

// The way knows nothing of open doors, drawers and people.
Vec3 Walker::AroundLooseThings(Vec3 feet, Vec3 way) {
  const float radius = NeedPlayer().Get<CharacterMover>()->radius * 0.9f;
  const auto blocker = [&](Vec3 direction, float length) -> const Collider* {
    const std::optional<RayHit> hit =
        Physics().SphereCast({feet + kWaist, Normalized(direction)}, radius, length, Obstacles());
    return hit ? hit->collider : nullptr;
  };
  const Collider* ahead = blocker(way, std::min(kFeelAhead, Length(way)));
  if (!ahead) return way;
  obstacle_ = ahead->Object().Path();
  const DoorManual* door = ahead->Object().GetInParent<DoorManual>();
  if (!ahead->moves || (door && !door->isOpen)) return way;
  for (int degrees = 15; degrees <= 120; degrees += 15) {
    for (const float side : {side_, -side_}) {
      const Vec3 direction = AngleAxis(side * static_cast<float>(degrees + (side == side_ ? 0 : -30)), kUp) * way;
      if ((side != side_ && degrees <= 30) || blocker(direction, kFeelAhead)) continue;
      side_ = side;
      return direction;
    }
  }
  return way;
}

bool Walker::IsStuck(Vec3 feet) {
  const double now = session_.Seconds();
  if (Distance(feet, milestone_) > kHeadway) {
    if (now > dodgeUntil_ + 2 * kStuckAfter) dodges_ = 0;
    milestone_ = feet;
    milestoneTime_ = now;
  }
  if ((now - milestoneTime_) * Clock().Scale() < kStuckAfter) return false;
  side_ = -side_;
  milestoneTime_ = dodgeUntil_ = now + kDodgeFor;
  return ++dodges_ > kMostDodges;
}

void Walker::Require(Outcome outcome) const {
  if (outcome == Outcome::Arrived) return;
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

std::optional<Vec3> FindSpotToUse(const SceneObject& object) {
  constexpr float kSteepestUp = -40, kSteepestDown = 68;  // degrees, within what the view allows
  const Vec3 feet = PlayerFeet();
  const Vec3 eyeHeight{0, ViewPosition().y - feet.y, 0};
  const Vec3 centre = CentreOf(object);
  const float floor = Navigation().StandingPoint(centre).value_or(centre).y;
  std::vector<std::pair<float, Vec3>> spots;
  for (const float radius : {1.3f, 0.8f, 1.8f, 2.3f}) {
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Vec3 around = centre + AngleAxis(static_cast<float>(degrees), kUp) * kForward * radius;
      const std::optional<Vec3> spot = Navigation().NearestPoint({around.x, floor, around.z}, 0.6f);
      if (!spot) continue;
      // Arm's length for choice: clear of what swings open, and well within reach.
      const float awkwardness = 3 * std::abs(Length(Flat(*spot - centre)) - 1.3f);
      spots.emplace_back(WalkingDistance(feet, *spot) + awkwardness, *spot);
    }
  }
  std::ranges::stable_sort(spots, {}, &std::pair<float, Vec3>::first);
  const auto sees = [&](Vec3 eye) {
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

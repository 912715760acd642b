#include "platform/navigation/nav_agent.h"

#include "platform/content/type.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics_world.h"

namespace fm {
namespace {

/// An object that has moved further than this by another's hand needs a new path.
constexpr float kDisplaced = 0.05f;
/// The mesh only approximates the floor; the true height is looked for this far from it.
constexpr float kFloorReach = 0.45f;

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type) {
  type.Field("speed", &NavAgent::speed).AtLeast(0);
  type.Field("acceleration", &NavAgent::acceleration).AtLeast(0.1f);
  type.Field("angularSpeed", &NavAgent::angularSpeed).AtLeast(0);
  type.Field("stoppingDistance", &NavAgent::stoppingDistance).AtLeast(0);
  type.Order(-1800);
}

void NavAgent::OnEnabled() { Navigation().agents_.push_back(this); }

void NavAgent::OnDisabled() {
  std::erase(Navigation().agents_, this);
  ClearPath();
  exit_.reset();
}

void NavAgent::ClearPath() {
  corners_.clear();
  next_ = 0;
  blocked_ = false;
  pace_ = 0;
  velocity_ = Vec3(0);
}

bool NavAgent::SetDestination(Vec3 point) {
  if (!IsRunning()) return false;
  Plan(point);
  return !blocked_;
}

void NavAgent::Plan(Vec3 point) {
  leftAt_ = Object().Position();
  blocked_ = !Navigation().FindPath(exit_.value_or(leftAt_), point, corners_);
  // The first corner is where it stands, unless it has to get back onto the mesh.
  next_ = corners_.size() > 1 && Length(Flat(corners_[0] - leftAt_)) < kDisplaced ? 1 : 0;
}

Vec3 NavAgent::Destination() const { return corners_.empty() ? Object().Position() : corners_.back(); }

float NavAgent::RemainingDistance() const {
  if (blocked_) return kNoPath;
  if (!HasPath()) return 0;
  float distance = Length(Flat(corners_[next_] - Object().Position()));
  for (size_t i = next_ + 1; i < corners_.size(); ++i) distance += Distance(corners_[i - 1], corners_[i]);
  return distance;
}

void NavAgent::Walk(float deltaTime) {
  SceneObject& object = Object();
  const Vec3 start = object.Position();
  if (HasPath() && Distance(start, leftAt_) > kDisplaced) Plan(corners_.back());
  const float room = HasPath() ? RemainingDistance() - stoppingDistance : 0;
  pace_ = room >= 0 && HasPath() ? std::min(pace_ + acceleration * deltaTime, speed) : 0;
  velocity_ = Vec3(0);
  if (pace_ <= 0) return;

  Vec3 position = start;
  // A hair further than needed, so that the remaining distance ends within the stopping distance.
  for (float stride = std::min(pace_ * deltaTime, room + 1e-3f); stride > 0 && HasPath();) {
    const float gap = Length(Flat(corners_[next_] - position));
    position = gap > stride ? Lerp(position, corners_[next_], stride / gap) : corners_[next_++];
    stride -= gap;
  }
  if (next_ > 0) exit_.reset();
  position.y = Physics().GroundHeight(position, kFloorReach).value_or(position.y);
  object.SetPosition(position);
  leftAt_ = object.Position();
  velocity_ = (position - start) / deltaTime;
  if (angularSpeed > 0 && Length(Flat(velocity_)) > 0.1f) {
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(Flat(velocity_)), angularSpeed * deltaTime));
  }
}

}  // namespace fm

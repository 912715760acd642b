#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/system.h"
#include "platform/timing/easing.h"
#include "platform/timing/random_source.h"

namespace fm {

NAMED_ENUM(TweenLoop, None, Loop, PingPong);

/// How a tween runs. Give the fields in this order: `{.time = 0.5f, .local = true, .onDone = {this, &Lid::Shut}}`.
struct Tween {
  float time = 1;   // seconds
  float speed = 0;  // units or degrees a second; above 0 it decides the time
  float delay = 0;  // seconds before it begins, and before each repeat
  /// Unset: a move eases out exponentially, and a shake dies away at a steady rate.
  std::optional<Ease> ease = {};
  TweenLoop loop = TweenLoop::None;
  bool local = false;     // the target is in the parent's space
  bool realTime = false;  // it ignores the time scale
  /// After each run, unless the tween was stopped or replaced.
  Callback<> onDone = {};
};

/// Changes poses over time. A tween starts from the value that it finds after its delay, waits while its object is
/// inactive and ends with it. Of two tweens on one value the newer wins.
class TweenRunner : public System {
 public:
  TweenRunner();
  ~TweenRunner() override;

  void MoveTo(SceneObject& object, Vec3 position, Tween how = {});
  /// Each Euler angle takes the shorter way, but a target beyond 360 (or below -360) keeps its whole turns.
  void RotateTo(SceneObject& object, Vec3 degrees, Tween how = {});
  void ScaleTo(SceneObject& object, Vec3 scale, Tween how = {});

  /// Jitters by up to `amount` on each local axis and ends where it began. Its reach falls from `amount` to nothing
  /// along the easing, so an ease-out bounce settles with bounces. A speed takes the time from the length of `amount`.
  /// Ping-pong runs it there and back: every other run its reach grows from nothing to `amount` again.
  void ShakePosition(SceneObject& object, Vec3 amount, Tween how = {});
  void ShakeRotation(SceneObject& object, Vec3 degrees, Tween how = {});
  void ShakeScale(SceneObject& object, Vec3 amount, Tween how = {});

  /// Calls `apply` every frame with a value on its way. Any number of these run side by side.
  void Value(SceneObject& object, float from, float to, Callback<float> apply, Tween how = {});

  /// Stops every tween of the object where it stands.
  void Stop(const SceneObject& object);
  bool IsTweening(const SceneObject& object) const;

  void Move() override;

 private:
  struct Running;
  enum class Property { Position, Rotation, Scale, Value };

  Running& Add(SceneObject& object, Property property, Vec3 target, Tween how);
  void AddShake(SceneObject& object, Property property, Vec3 amount, Tween how);
  bool TakeOver(size_t index);
  void Advance(size_t index);

  std::vector<std::unique_ptr<Running>> tweens_;  // oldest first
  RandomSource jitter_{1};
};

inline TweenRunner& Tweens() { return Use<TweenRunner>(); }

}  // namespace fm

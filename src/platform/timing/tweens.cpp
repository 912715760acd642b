/*
 * Moves poses and plain values over time. Each request becomes a `Running` in `tweens_`, and
 * `Move` advances them: once the delay is over, `TakeOver` settles which tween keeps a property
 * and `Begin` reads the start value, then `Advance` writes the eased value. A tween that is over,
 * stopped or replaced has an empty `object` but stays in the list until the next `Move` erases it,
 * so callbacks may add or stop tweens during the loop.
 */
#include "platform/timing/tweens.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/timing/game_clock.h"

namespace fm {

struct TweenRunner::Running {
  Vec3 Read() const {
    if (property == Property::Position) return how.local ? object->LocalPosition() : object->Position();
    if (property == Property::Rotation) return how.local ? object->LocalEuler() : object->Euler();
    return property == Property::Scale ? object->LocalScale() : from;
  }

  void Write(Vec3 value) const {
    if (property == Property::Position) how.local ? object->SetLocalPosition(value) : object->SetPosition(value);
    if (property == Property::Rotation) how.local ? object->SetLocalEuler(value) : object->SetEuler(value);
    if (property == Property::Scale) object->SetLocalScale(value);
    if (property == Property::Value) apply(value.x);
  }

  // Runs once per tween, so repeats cover the same stretch again and do not set out from where the
  // last run ended.
  void Begin() {
    begun = true;
    from = Read();
    if (shakes) {
      // A shake reaches as far as its amount, so its speed is taken over that length.
      if (how.speed > 0) how.time = glm::length(to) / how.speed;
      return;
    }
    for (int axis = 0; property == Property::Rotation && axis < 3; ++axis) {
      // From 350 to 10 the target becomes 370, a turn of 20 and not of -340. A target of 720 is
      // left as it is.
      if (std::abs(to[axis]) <= 360) to[axis] = from[axis] + DeltaAngle(from[axis], to[axis]);
    }
    // Measured after the angles are settled, so the speed applies to the way really taken: 20
    // degrees at 40 a second take 0.5 s.
    if (how.speed > 0) how.time = Distance(from, to) / how.speed;
  }

  /// An interrupted shake leaves nothing of its jitter behind.
  void Cancel() {
    if (object && shakes && begun) Write(from);
    object = nullptr;
  }

  Ref<SceneObject> object;  // empty once it is over
  Property property;
  Vec3 to;  // for a shake, its amount
  Tween how;
  Vec3 from{0};
  Callback<float> apply = {};
  double elapsed = 0;  // since the request or the last repeat, the delay included
  bool shakes = false;
  bool begun = false;
  bool backwards = false;
};

// Defined here because destroying the list needs the whole of `Running`, which the header only
// declares.
TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

TweenRunner::Running& TweenRunner::Add(SceneObject& object, Property property, Vec3 target, Tween how) {
  return *tweens_.emplace_back(new Running{&object, property, target, std::move(how)});
}

void TweenRunner::AddShake(SceneObject& object, Property property, Vec3 amount, Tween how) {
  // `from` is then read and restored in the parent's space, so a shaking child still follows its
  // parent.
  how.local = true;
  Add(object, property, amount, std::move(how)).shakes = true;
}

void TweenRunner::MoveTo(SceneObject& object, Vec3 position, Tween how) {
  Add(object, Property::Position, position, std::move(how));
}

void TweenRunner::RotateTo(SceneObject& object, Vec3 degrees, Tween how) {
  Add(object, Property::Rotation, degrees, std::move(how));
}

void TweenRunner::ScaleTo(SceneObject& object, Vec3 scale, Tween how) {
  Add(object, Property::Scale, scale, std::move(how));
}

void TweenRunner::ShakePosition(SceneObject& object, Vec3 amount, Tween how) {
  AddShake(object, Property::Position, amount, std::move(how));
}

void TweenRunner::ShakeRotation(SceneObject& object, Vec3 degrees, Tween how) {
  AddShake(object, Property::Rotation, degrees, std::move(how));
}

void TweenRunner::ShakeScale(SceneObject& object, Vec3 amount, Tween how) {
  AddShake(object, Property::Scale, amount, std::move(how));
}

void TweenRunner::Value(SceneObject& object, float from, float to, Callback<float> apply, Tween how) {
  Running& tween = Add(object, Property::Value, {to, 0, 0}, std::move(how));
  // `Begin` takes a value tween's start from this field, as there is no pose to read it from.
  tween.from.x = from;
  tween.apply = std::move(apply);
}

void TweenRunner::Stop(const SceneObject& object) {
  for (const auto& tween : tweens_) {
    if (tween->object == &object) tween->Cancel();
  }
}

bool TweenRunner::IsTweening(const SceneObject& object) const {
  return std::ranges::any_of(tweens_, [&](const auto& tween) { return tween->object == &object; });
}

// Settles who keeps the property once this tween's delay is over; false when it gives way to a
// newer one. Only tweens that have begun count, so a newer one still in its delay leaves the older
// one running.
bool TweenRunner::TakeOver(size_t index) {
  Running& tween = *tweens_[index];
  const auto rival = [&](size_t i) {
    const Running& other = *tweens_[i];
    return other.begun && other.object.handle == tween.object.handle && other.property == tween.property &&
           tween.property != Property::Value;
  };
  for (size_t i = index + 1; i < tweens_.size(); ++i) {
    if (!rival(i)) continue;
    tween.Cancel();
    return false;
  }
  for (size_t i = 0; i < index; ++i) {
    // This has to come before `Begin`: a cancelled shake puts its object back, and the new tween
    // must start from that place, not from a jittered one.
    if (rival(i)) tweens_[i]->Cancel();
  }
  tween.Begin();
  return true;
}

void TweenRunner::Advance(size_t index) {
  Running& tween = *tweens_[index];
  const float delta = tween.how.realTime ? Clock().RealDelta() : Clock().Delta();
  // Nothing is added to `elapsed` here, so a tween held up by an inactive object later goes on
  // from the same point.
  if (!tween.object || !tween.object->IsActive() || delta == 0) return;
  tween.elapsed += delta;
  const double running = tween.elapsed - tween.how.delay;
  if (running <= 0 || (!tween.begun && !TakeOver(index))) return;

  // A time of 0 is over at once, so the division below never meets it. The margin absorbs rounding
  // in the summed deltas.
  const bool over = running >= tween.how.time - 1e-5;
  const float fraction = over ? 1 : static_cast<float>(running) / tween.how.time;
  // A run that goes back retraces the way there: a move returns to where it began, and a shake grows again.
  const float eased = Eased(tween.how.ease.value_or(tween.shakes ? Ease::Linear : Ease::OutExpo), fraction);
  const float along = tween.backwards ? 1 - eased : eased;
  if (tween.shakes) {
    const Vec3 noise{jitter_.Float(-1, 1), jitter_.Float(-1, 1), jitter_.Float(-1, 1)};
    // With an amount of 0.4, an `along` of 0.75 leaves a reach of 0.1 either way; at 1 the start
    // value itself is written.
    tween.Write(tween.from + tween.to * noise * (1 - along));
  } else {
    tween.Write(glm::mix(tween.from, tween.to, along));
  }
  if (!over) return;
  tween.elapsed = 0;
  // Cleared before `onDone`, so that a callback no longer finds this tween through `IsTweening`,
  // and can start the next one.
  if (tween.how.loop == TweenLoop::None) tween.object = nullptr;
  if (tween.how.loop == TweenLoop::PingPong) tween.backwards = !tween.backwards;
  tween.how.onDone();
}

void TweenRunner::Move() {
  std::erase_if(tweens_, [](const auto& tween) { return !tween->object; });
  // The newest first, so that one it replaces does not move the object once more.
  for (size_t i = tweens_.size(); i-- > 0;) Guarded(nullptr, [&] { Advance(i); });
}

}  // namespace fm

#pragma once

#include "teaser/props/prop_generic_reaction.h"

namespace fm {

/// Waits, floating or spinning, for a tap on the teacher, and flies at her as a trigger. It lands on the first of her
/// face and body that it meets, and is solid from then on.
class ThrownProp : public PropGenericReaction {
 public:
  static void Describe(Type<ThrownProp>& type);

  /// Ends its waiting, and pushes it once with the way to the target times the factor.
  void ThrowAt(Vec3 target, float factor);
  void OnTriggerEntered(Collider& other) override;

  /// Shown where it lands.
  Ref<SceneObject> impact;

 protected:
  explicit ThrownProp(PropIndex index) : index_(index) {}

  virtual void OnLanded(BodyPart part) { SayLineFor(part); }
  /// Whether anything that it touches on its way sets off `hitSource`.
  virtual bool Clatters() const { return true; }

 private:
  PropIndex index_;
};

class ChalkAction : public ThrownProp {
 public:
  ChalkAction() : ThrownProp(PropIndex::Chalk) {}
  void ApplyObject(const RayHit& hit) override;
};

/// A paper plane, which rustles as it leaves.
class PaperAction : public ThrownProp {
 public:
  PaperAction() : ThrownProp(PropIndex::Paper) {}
  void ApplyObject(const RayHit& hit) override;

 private:
  bool Clatters() const override { return false; }
};

/// She takes it without a word.
class PaperBallAction : public ThrownProp {
 public:
  PaperBallAction() : ThrownProp(PropIndex::Paper) {}
  void ApplyObject(const RayHit& hit) override;

 private:
  void OnLanded(BodyPart part) override;
  bool Clatters() const override { return false; }
};

// These two leave a splat, so they fly to where one can be shown, and never at a leg.

class EggAction : public ThrownProp {
 public:
  EggAction() : ThrownProp(PropIndex::Egg) {}
  void ApplyObject(const RayHit& hit) override;

 private:
  void OnLanded(BodyPart part) override;
};

class CakeAction : public ThrownProp {
 public:
  CakeAction() : ThrownProp(PropIndex::Cake) {}
  void ApplyObject(const RayHit& hit) override;

 private:
  void OnLanded(BodyPart part) override;
};

}  // namespace fm

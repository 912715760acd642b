#pragma once

#include "teaser/props/prop_generic_reaction.h"

namespace fm {

/// Begins its show as soon as it is placed, and holds the lock until it ends. Most of the show is her reaction.
class InstantProp : public PropGenericReaction {
 public:
  void OnEnabled() final;

 protected:
  /// `idleTime` is where the count towards her next taunt starts, in seconds.
  InstantProp(Stock stock, int idleTime) : stock_(stock), idleTime_(idleTime) {}

  virtual void Begin() = 0;
  /// Her reaction, with one of the body's lines.
  void Strike(PropIndex prop) const;
  /// The first of them, if any.
  static void SayFirstOf(const std::vector<Sound>& lines);

 private:
  Stock stock_;
  int idleTime_;
};

class BombAction : public InstantProp {
 public:
  BombAction() : InstantProp(Stock::Bomb, -30) {}

 private:
  void Begin() override;
};

/// Its first two children are the paddles.
class DefibrillatorAction : public InstantProp {
 public:
  static void Describe(Type<DefibrillatorAction>& type);
  DefibrillatorAction() : InstantProp(Stock::Defibrillator, -20) {}

  Sound takeAShotNerd;

 private:
  void Begin() override;
  void Apply() { Strike(PropIndex::Defibrillator); }
  void DisableObject();
};

class CockroachAction : public InstantProp {
 public:
  static void Describe(Type<CockroachAction>& type);
  CockroachAction() : InstantProp(Stock::Cockroaches, -20) {}

  Sound thatsNasty;

 private:
  void Begin() override;
};

class IceBucketAction : public InstantProp {
 public:
  static void Describe(Type<IceBucketAction>& type);
  IceBucketAction() : InstantProp(Stock::IceBucket, -30) {}

  Ref<SceneObject> WaterParticle, WaterSplatter;

 private:
  void Begin() override;
  void ParticleEnable();
};

/// Makes her dance one of three dances.
class BoomBoxAction : public InstantProp {
 public:
  static void Describe(Type<BoomBoxAction>& type);
  BoomBoxAction() : InstantProp(Stock::BoomBox, -30) {}
  void OnCheck() const override;
  void OnDisabled() override;

  /// By the dance's number, from 1.
  std::vector<Sound> DanceMusics;

 private:
  void Begin() override;
};

class RatsAction : public InstantProp {
 public:
  RatsAction() : InstantProp(Stock::Rats, -30) {}

 private:
  void Begin() override;
};

class PunchBoxAction : public InstantProp {
 public:
  PunchBoxAction() : InstantProp(Stock::PunchBox, -30) {}

 private:
  void Begin() override;
};

class HoneyBeeAction : public InstantProp {
 public:
  static void Describe(Type<HoneyBeeAction>& type);
  HoneyBeeAction() : InstantProp(Stock::BeeHive, -30) {}

  Ref<SceneObject> RightHand, LeftHand;
  // The local Euler angles that they turn to as the bees come out.
  Vec3 rightHandAngle{0};
  Vec3 leftHandAngle{0};

 private:
  void Begin() override;
  Routine ReleaseBees();
};

}  // namespace fm

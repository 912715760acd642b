#pragma once

#include "interaction/props/environment_interactable.h"

namespace fm {

/// The door bell, which tips and swings back.
class DoorBellRang : public EnvironmentInteractable {
 public:
  static void Describe(Type<DoorBellRang>& type);

  void OnInteraction() override;

  Ref<SceneObject> BellButton;
  Vec3 BellRotationValue{0};

 protected:
  void InitInteractable() override;

 private:
  void BackToOrignalRotation();

  Vec3 PreviousRotationOfBell{0};
};

/// A picture that can be hung crooked and straight again.
class InteractWithPictures : public EnvironmentInteractable {
 public:
  static void Describe(Type<InteractWithPictures>& type);

  void OnInteraction() override;

  Vec3 PictureRotationValue{0};

 protected:
  void InitInteractable() override;

 private:
  Vec3 PreviousRotationOfPicture{0};
  bool isPictureTilt = false;
};

/// The gong. Its first child is the disc.
class GongStrike : public EnvironmentInteractable {
 public:
  void OnInteraction() override;
};

/// The clock, whose pendulum can be started and stopped.
class PendulumMovement : public EnvironmentInteractable {
 public:
  static void Describe(Type<PendulumMovement>& type);

  void OnInteraction() override;

  Ref<SceneObject> Pendulum;
  Vec3 pendulumMoveValue{0};

 private:
  bool isClockStarted = false;
};

/// The rocking horse, which rocks between two angles until it is stopped.
class ToyHorseMovement : public EnvironmentInteractable {
 public:
  static void Describe(Type<ToyHorseMovement>& type);

  void OnInteraction() override;

  Vec3 HorseRotationValue{0};
  Vec3 HorseRotationValue2{0};

 private:
  /// Swings to `to` and back, over and over; once a swing is complete, it swings the other way instead.
  void Rock(Vec3 to);
  void OnSwingHalf();
  void BackToOrignalRotation();

  bool isHorseMove = false;
  bool isOnItsWayBack_ = false;
};

}  // namespace fm

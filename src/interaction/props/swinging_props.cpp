/*
 * Turns props about their local axes with tweens after the shared reaction has run. The bell
 * returns by a scheduled call, the picture toggles between two angles, and the gong just shakes.
 * The pendulum and the horse loop without an end of their own, so a second tap has to stop them.
 * The horse also counts the halves of its swing to know when to change its target.
 */
#include "interaction/props/swinging_props.h"

#include "core/state/logger.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

REGISTER_COMPONENT(DoorBellRang);
REGISTER_COMPONENT(InteractWithPictures);
REGISTER_COMPONENT(GongStrike);
REGISTER_COMPONENT(PendulumMovement);
REGISTER_COMPONENT(ToyHorseMovement);

void DoorBellRang::Describe(Type<DoorBellRang>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("BellButton", &DoorBellRang::BellButton).Required();
  type.Field("BellRotationValue", &DoorBellRang::BellRotationValue);
}

void DoorBellRang::InitInteractable() {
  // The rest angle has to be read before the first ring tips the button.
  PreviousRotationOfBell = BellButton->LocalEuler();
  EnvironmentInteractable::InitInteractable();
}

void DoorBellRang::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  Logger::Log("Picture Tilt");
  Tweens().RotateTo(*BellButton, BellRotationValue, {.time = 0.5f, .local = true});
  // The tip takes 0.5 seconds, the button rests until 1, and the return ends at 1.5.
  Schedule(&DoorBellRang::BackToOrignalRotation, 1);
}

void DoorBellRang::BackToOrignalRotation() {
  Tweens().RotateTo(*BellButton, PreviousRotationOfBell, {.time = 0.5f, .local = true});
}

void InteractWithPictures::Describe(Type<InteractWithPictures>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("PictureRotationValue", &InteractWithPictures::PictureRotationValue);
}

void InteractWithPictures::InitInteractable() {
  PreviousRotationOfPicture = Object().LocalEuler();
  EnvironmentInteractable::InitInteractable();
}

void InteractWithPictures::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  Logger::Log("Picture Tilt");
  isPictureTilt = !isPictureTilt;
  const Vec3 angles = isPictureTilt ? PictureRotationValue : PreviousRotationOfPicture;
  Tweens().RotateTo(Object(), angles, {.time = 1, .local = true});
}

void GongStrike::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  // Needs at least one child, since the disc is shaken and not the gong's own object.
  Tweens().ShakeRotation(Object().Child(0), Vec3(2.5f), {.time = 1.5f, .local = true});
}

void PendulumMovement::Describe(Type<PendulumMovement>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("Pendulum", &PendulumMovement::Pendulum).Required();
  type.Field("pendulumMoveValue", &PendulumMovement::pendulumMoveValue);
}

void PendulumMovement::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  Logger::Log("Start Clock");
  // Whatever state the base reaction left the collider in, it is on afterwards, so that a further
  // tap can stop the clock.
  if (objectCollider) objectCollider->SetEnabled(true);
  isClockStarted = !isClockStarted;
  if (!isClockStarted) return Tweens().Stop(*Pendulum);
  Tweens().RotateTo(*Pendulum, pendulumMoveValue,
                    {.time = 1, .ease = Ease::Linear, .loop = TweenLoop::PingPong, .local = true});
}

void ToyHorseMovement::Describe(Type<ToyHorseMovement>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("HorseRotationValue", &ToyHorseMovement::HorseRotationValue);
  type.Field("HorseRotationValue2", &ToyHorseMovement::HorseRotationValue2);
}

void ToyHorseMovement::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  isHorseMove = !isHorseMove;
  if (isHorseMove) {
    Rock(HorseRotationValue);
  } else {
    Tweens().Stop(Object());
  }
}

void ToyHorseMovement::Rock(Vec3 to) {
  // Each swing starts on its way out. A stop during the way back leaves the flag true, and without
  // this reset the next swing would be taken as complete after its first half.
  isOnItsWayBack_ = false;
  Tweens().RotateTo(Object(), to,
                    {.time = 1,
                     .ease = Ease::Linear,
                     .loop = TweenLoop::PingPong,
                     .local = true,
                     .onDone = {this, &ToyHorseMovement::OnSwingHalf}});
}

// A swing is there and back again: each tween of a ping-pong reports its way out and its way back.
void ToyHorseMovement::OnSwingHalf() {
  // The report after 1 second sets the flag and the swing goes on; the one after 2 seconds clears
  // it, and the next swing begins.
  isOnItsWayBack_ = !isOnItsWayBack_;
  if (!isOnItsWayBack_) BackToOrignalRotation();
}

// HorseRotationValue serves for the first swing after a start; each later one goes to
// HorseRotationValue2.
void ToyHorseMovement::BackToOrignalRotation() { Rock(HorseRotationValue2); }

}  // namespace fm

/*
 * Plays the props that act as soon as they are enabled, with no tap on a target.
 * InstantProp::OnEnabled does the shared bookkeeping and then hands over to the subclass's Begin,
 * which starts sounds, tweens and her reaction. Each Begin must also lead to DestroyAfter,
 * directly or through a scheduled step, because DestroyObject is what tells the UI controller that
 * the placed object is gone.
 */
#include "teaser/props/instant_props.h"

#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/timing/tweens.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/teacher/teaser_dialogue_player.h"

namespace fm {
namespace {

constexpr int kDances = 3;
constexpr float kDanceSeconds = 12;
// The camera's local z, in metres. The third dance needs room.
constexpr float kCloseUp = -1.62f;
constexpr float kLongShot = -3.02f;

// Only z is meant to change: x and y are taken from the camera's present position.
void MoveCameraTo(float z) {
  SceneObject& camera = Camera::Main()->Object();
  Tweens().MoveTo(camera, Vec3(Vec2(camera.Position()), z), {.time = 0.5f, .local = true});
}

}  // namespace

REGISTER_COMPONENT(BombAction);
REGISTER_COMPONENT(DefibrillatorAction);
REGISTER_COMPONENT(CockroachAction);
REGISTER_COMPONENT(IceBucketAction);
REGISTER_COMPONENT(BoomBoxAction);
REGISTER_COMPONENT(RatsAction);
REGISTER_COMPONENT(PunchBoxAction);
REGISTER_COMPONENT(HoneyBeeAction);

// Final, so that no subclass can skip the bookkeeping. The unit is spent and the flag set before
// Begin runs, so a Begin need not do either.
void InstantProp::OnEnabled() {
  TeaserModeUIController::timeForCheckNoInput = idleTime_;
  TeaserModeUIController::isItemApplying = true;
  UseUnit(stock_);
  Begin();
}

void InstantProp::Strike(PropIndex prop) const {
  SayLineFor(BodyPart::Body);
  React(Constant::TAG::BODY, prop);
}

void InstantProp::SayFirstOf(const std::vector<Sound>& lines) {
  // An empty list is allowed and simply says nothing.
  if (!lines.empty()) TeaserDialoguePlayer::Say(lines.front());
}

void BombAction::Begin() {
  // The mesh goes at once, but the object has to live on until the timer fires, since the timer is
  // its own.
  HideMesh();
  Strike(PropIndex::Bomb);
  DestroyAfter(destroyTimeForFaceHit);
}

void DefibrillatorAction::Describe(Type<DefibrillatorAction>& type) {
  type.Base<InstantProp>();
  type.Field("takeAShotNerd", &DefibrillatorAction::takeAShotNerd);
}

void DefibrillatorAction::Begin() {
  TeaserDialoguePlayer::Say(takeAShotNerd);
  PlayHitSound();
  Schedule(&DefibrillatorAction::Apply, 2);
  // The paddles' removal is counted from Begin, not from the shock at 2 seconds. With
  // destroyTimeForBodyHit at 3, they vanish one second after the shock and the object is destroyed
  // at 5.5.
  Schedule(&DefibrillatorAction::DisableObject, destroyTimeForBodyHit);
}

void DefibrillatorAction::DisableObject() {
  HideMesh();
  // HideMesh covers child 0 only, so the second paddle is switched off here.
  Object().Child(1).SetActive(false);
  DestroyAfter(2.5f);
}

void CockroachAction::Describe(Type<CockroachAction>& type) {
  type.Base<InstantProp>();
  type.Field("thatsNasty", &CockroachAction::thatsNasty);
}

void CockroachAction::Begin() {
  TeaserDialoguePlayer::Say(thatsNasty);
  HideMesh();
  // Calls React instead of Strike, which would also say one of the body's lines on top of
  // thatsNasty.
  React(Constant::TAG::BODY, PropIndex::Cockroaches);
  DestroyAfter(destroyTimeForFaceHit);
}

void IceBucketAction::Describe(Type<IceBucketAction>& type) {
  type.Base<InstantProp>();
  type.Field("WaterParticle", &IceBucketAction::WaterParticle).Required();
  type.Field("WaterSplatter", &IceBucketAction::WaterSplatter).Required();
}

void IceBucketAction::Begin() {
  Tweens().RotateTo(Object().Child(0), {-250, 0, 0}, {.time = 1.5f});
  Strike(PropIndex::IceBucket);
  DestroyAfter(destroyTimeForFaceHit);
  // The water starts 0.3 seconds into the 1.5-second tilt, and the sound waits with it.
  Schedule(&IceBucketAction::ParticleEnable, 0.3f);
}

void IceBucketAction::ParticleEnable() {
  PlayHitSound();
  WaterParticle->SetActive(true);
  WaterSplatter->SetActive(true);
}

void BoomBoxAction::Describe(Type<BoomBoxAction>& type) {
  type.Base<InstantProp>();
  type.Field("DanceMusics", &BoomBoxAction::DanceMusics);
}

void BoomBoxAction::OnCheck() const {
  // Begin uses hitSource without a null check and indexes DanceMusics up to 3, so the list needs
  // at least four entries. Entry 0 is never played.
  Require(hitSource && std::ssize(DanceMusics) > kDances, "a boom box needs a hitSource, and DanceMusics 0 to 3");
}

void BoomBoxAction::Begin() {
  // The upper bound is exclusive, which gives 1, 2 or 3.
  const int dance = Random().Int(1, kDances + 1);
  if (dance == kDances) MoveCameraTo(kLongShot);
  // Dance 1 maps to Dance1 itself and dance 3 to the value two above it, so the dances must stay
  // consecutive in PropIndex.
  React(Constant::TAG::BODY, static_cast<PropIndex>(static_cast<int>(PropIndex::Dance1) + dance - 1));
  // The clip must be set before PlayHitSound, which plays whatever hitSource holds.
  hitSource->clip = DanceMusics[dance];
  PlayHitSound();
  DestroyAfter(kDanceSeconds);
}

void BoomBoxAction::OnDisabled() {
  // Runs after any dance, not just the one that moved the camera back. The check covers a
  // disabling when there is no main camera left.
  if (Camera::Main()) MoveCameraTo(kCloseUp);
}

void RatsAction::Begin() {
  Strike(PropIndex::Rats);
  PlayHitSound();
  DestroyAfter(destroyTimeForFaceHit);
}

void PunchBoxAction::Begin() {
  Strike(PropIndex::PunchBox);
  DestroyAfter(destroyTimeForFaceHit);
}

void HoneyBeeAction::Describe(Type<HoneyBeeAction>& type) {
  type.Base<InstantProp>();
  type.Field("RightHand", &HoneyBeeAction::RightHand);
  type.Field("LeftHand", &HoneyBeeAction::LeftHand);
  type.Field("rightHandAngle", &HoneyBeeAction::rightHandAngle);
  type.Field("leftHandAngle", &HoneyBeeAction::leftHandAngle);
}

void HoneyBeeAction::Begin() {
  SayFirstOf(propHitOnFaceDialogue);
  // The removal timer runs alongside ReleaseBees, not after it, so destroyTimeForFaceHit has to
  // cover the whole routine.
  DestroyAfter(destroyTimeForFaceHit);
  Start(ReleaseBees());
}

Routine HoneyBeeAction::ReleaseBees() {
  co_await Seconds(2.5f);
  // Her reaction starts at 2.5 seconds; the sound and the turning hands follow at 3.5. Either hand
  // may be left unset.
  Strike(PropIndex::BeeHive);
  co_await Seconds(1);
  PlayHitSound();
  if (RightHand) Tweens().RotateTo(*RightHand, rightHandAngle, {.time = 0.5f, .local = true});
  if (LeftHand) Tweens().RotateTo(*LeftHand, leftHandAngle, {.time = 0.5f, .local = true});
}

}  // namespace fm

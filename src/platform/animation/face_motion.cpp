/*
 * Blinks the eyes on a timer and moves the mouth after the loudness of a voice. OnCreated looks up
 * the morphs once, so later changes to their names have no effect. Each frame then advances both
 * values and hands them to Show, which sets them as lower bounds on the morphs.
 */
#include "platform/animation/face_motion.h"

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/content/type.h"
#include "platform/render/mesh_renderer.h"
#include "platform/timing/game_clock.h"

namespace fm {
namespace {

constexpr float kBlinkSeconds = 0.18f;
/// Multiples of the interval, uneven enough to look alive without taking from the game's random draws.
constexpr std::array kBlinkGaps{1.0f, 1.5f, 0.08f, 1.2f, 0.7f, 1.6f, 0.9f};
// Whole mouths a second.
constexpr float kOpeningSpeed = 16;
constexpr float kClosingSpeed = 9;

}  // namespace

REGISTER_COMPONENT(FaceMotion);

void FaceMotion::Describe(Type<FaceMotion>& type) {
  type.Field("voice", &FaceMotion::voice);
  type.Field("blinkMorph", &FaceMotion::blinkMorph);
  type.Field("mouthMorph", &FaceMotion::mouthMorph);
  type.Field("blinkInterval", &FaceMotion::blinkInterval).AtLeast(0.5f);
}

void FaceMotion::OnCreated() {
  if (!voice) voice = Object().GetInParent<AudioSource>();
  for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Search::All)) {
    const Part part{renderer, renderer->FindMorph(blinkMorph), renderer->FindMorph(mouthMorph)};
    // One of the two may still be -1; Show skips that one.
    if (part.blink >= 0 || part.mouth >= 0) parts_.push_back(part);
  }
}

void FaceMotion::OnAfterFrame() {
  const float target = voice ? Clamp01(voice->Loudness()) : 0;
  // From shut to fully open takes 1/16 s, and back 1/9 s.
  opening_ = MoveTowards(opening_, target, (target > opening_ ? kOpeningSpeed : kClosingSpeed) * Clock().RealDelta());
  // Real time, so that a pause never leaves the eyes shut.
  sinceBlink_ += Clock().RealDelta();
  // A negative time is the wait, during which the clamp below holds the eyes open. With an
  // interval of 3.5 s, the gap 0.08 waits 0.28 s and so makes a double blink. The gaps average
  // about 1, which keeps the interval true as a mean.
  if (sinceBlink_ >= kBlinkSeconds) sinceBlink_ = -blinkInterval * kBlinkGaps[blinks_++ % kBlinkGaps.size()];
  Show(std::sin(kPi * Clamp01(sinceBlink_ / kBlinkSeconds)), opening_);
}

void FaceMotion::Show(float blink, float opening) {
  for (const Part& part : parts_) {
    if (!part.renderer) continue;
    if (part.blink >= 0) part.renderer->SetMorphFloor(part.blink, blink);
    if (part.mouth >= 0) part.renderer->SetMorphFloor(part.mouth, opening);
  }
}

}  // namespace fm

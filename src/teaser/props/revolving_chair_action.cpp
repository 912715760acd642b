/*
 * Seats her in the chair, lets her doze, and spins her if the player swipes. Begin starts Doze,
 * which opens a window for the swipe by setting checkForSwipeInput. OnFixedStep closes it on the
 * first swipe and starts Spin; otherwise Doze closes it when the time is up. Whichever of the two
 * clears the flag decides which routine stands her up and removes the prop.
 */
#include "teaser/props/revolving_chair_action.h"

#include "core/state/preference_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "teaser/teacher/teaser_animation_events.h"
#include "teaser/teacher/teaser_dialogue_player.h"
#include "teaser/touch/slap_gesture.h"

namespace fm {
namespace {

constexpr const char* kHintShown = "RevolvingChairTutorial";
// Her animator's speed, which changes by a step every tenth of a second.
constexpr float kTopSpeed = 3;
constexpr float kSpeedStep = 0.3f;

void SayOverAndOver(const Sound& line) { TeaserDialoguePlayer::Instance()->PlayDialogue(line, true); }

}  // namespace

REGISTER_COMPONENT(RevolvingChairAction);

void RevolvingChairAction::Describe(Type<RevolvingChairAction>& type) {
  using T = RevolvingChairAction;
  type.Base<InstantProp>();
  type.Field("chairSpinTutorial", &T::chairSpinTutorial).Required();
  type.Field("ScreamSound", &T::ScreamSound);
  type.Field("sleepOnRevolvingChair", &T::sleepOnRevolvingChair);
  type.Field("screamOnRotatingChair", &T::screamOnRotatingChair);
  type.Field("headSpinningAfterChairSpin", &T::headSpinningAfterChairSpin);
  type.Field("sitToStandOnRotatingChair", &T::sitToStandOnRotatingChair);
}

void RevolvingChairAction::Begin() {
  const TeaserAnimationEvents& events = *Scenes().Find<TeaserAnimationEvents>();
  // Kept for the later steps. The swipe check can use it unguarded because the flag is set only
  // after Begin has run.
  teacher_ = events.teacherAnimator;
  events.chair->SetActive(true);
  PlayHitSound();
  SayFirstOf(propHitOnBodyDialogue);
  Start(Doze());
}

Routine RevolvingChairAction::Doze() {
  co_await Seconds(1.5f);
  React(Constant::TAG::BODY, PropIndex::RevolvingChair);
  co_await Seconds(1.5f);
  SayOverAndOver(sleepOnRevolvingChair);
  // The window opens 3 seconds after Begin and, without a swipe, closes at 13.
  checkForSwipeInput = true;
  // The hint is shown once, then remembered in the preferences.
  if (!PreferenceManager::IsFunctionPerfomed(kHintShown)) {
    chairSpinTutorial->SetActive(true);
    PreferenceManager::SetFunctionPerformed(kHintShown, 1);
  }
  co_await Seconds(10);
  // Reads and clears the flag in one go. False means that a swipe came and Spin now owns the
  // ending; true means that nobody swiped, and clearing it stops a late swipe from starting a spin
  // during the last second.
  if (!std::exchange(checkForSwipeInput, false)) co_return;
  StandUp();
  DestroyAfter(1);
}

void RevolvingChairAction::OnFixedStep() {
  const float swipe = Input().PointerMotion().x;
  // Only sideways motion counts, in either direction, and only while the pointer is held.
  if (!checkForSwipeInput || !Input().IsPointerHeld() || std::abs(swipe) <= kSwipeThreshold) return;
  // Cleared before Spin starts, so the next fixed step cannot start a second one.
  checkForSwipeInput = false;
  teacher_->SetTrigger(swipe > 0 ? "RotateRight" : "RotateLeft");
  Start(Spin());
  // The same source played the sound in Begin, so its clip is swapped before it plays again.
  if (hitSource) hitSource->clip = ScreamSound;
  PlayHitSound();
}

Routine RevolvingChairAction::Spin() {
  SayOverAndOver(screamOnRotatingChair);
  chairSpinTutorial->SetActive(false);
  // From a speed of 1, seven steps lead to 3.1, since six give only 2.8. Seven more lead back
  // down, so the spin takes about 1.4 seconds.
  while (teacher_->speed < kTopSpeed) {
    co_await Seconds(0.1f);
    teacher_->speed += kSpeedStep;
    Log::Write("Speed Is Rising");
  }
  // Half a step allows for rounding.
  while (teacher_->speed > 1 + kSpeedStep / 2) {
    co_await Seconds(0.1f);
    teacher_->speed -= kSpeedStep;
    Log::Write("Speed Is Low");
  }
  // Drops the rounding error that the repeated steps leave behind.
  teacher_->speed = 1;
  teacher_->SetTrigger("Dizzy");
  SayOverAndOver(headSpinningAfterChairSpin);
  co_await Seconds(5);
  StandUp();
  DestroyObject();
}

// The time may run out in the middle of a spin.
void RevolvingChairAction::OnDisabled() {
  // The animator is hers, not the prop's, so a raised speed would outlive the chair. It is null if
  // Begin never got to set it.
  if (teacher_) teacher_->speed = 1;
}

void RevolvingChairAction::StandUp() const {
  TeaserDialoguePlayer::Say(sitToStandOnRotatingChair);
  teacher_->SetTrigger("Stand");
}

}  // namespace fm

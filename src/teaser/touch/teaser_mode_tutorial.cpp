/*
 * Runs the lessons as a chain in which one step's end starts the next: the two punch buttons and
 * the swipe schedule the following hint after their own delay, while picking the chalk opens the
 * throw at once. Begin and Complete bracket a step with a log event and its hint's visibility, so
 * both calls must be given the same step name. The slap has no button; OnFrame polls for it while
 * its hint is active.
 */
#include "teaser/touch/teaser_mode_tutorial.h"

#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "front_end/wheel/fortune_wheel.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "teaser/props/thrown_props.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/teacher/teaser_animation_controller.h"

namespace fm {
namespace {

constexpr int kChalkSlot = 0;
constexpr float kChalkForce = 300;

void Begin(std::string_view step, SceneObject& hint) {
  Constant::LogDesignEvent(fmt::format("TeaserMode:Tutorial:{}:Start", step));
  hint.SetActive(true);
}

void Complete(std::string_view step, SceneObject& hint) {
  TeaserModeUIController::timeForCheckNoInput = 0;
  Constant::LogDesignEvent(fmt::format("TeaserMode:Tutorial:{}:Complete", step));
  hint.SetActive(false);
}

}  // namespace

REGISTER_COMPONENT(TeaserModeTutorial);

void TeaserModeTutorial::Describe(Type<TeaserModeTutorial>& type) {
  using T = TeaserModeTutorial;
  type.Field("HitOnBellyTutorial", &T::HitOnBellyTutorial).Required();
  type.Field("HitOnFaceTutorial", &T::HitOnFaceTutorial).Required();
  type.Field("SlapOnFaceTutorial", &T::SlapOnFaceTutorial).Required();
  type.Field("HitOnChalkTutorial", &T::HitOnChalkTutorial).Required();
  type.Field("HitChalkOnFace", &T::HitChalkOnFace).Required();
  type.Field("DelayToStartHitOnFace", &T::DelayToStartHitOnFace).AtLeast(0);
  type.Field("DelayToStartSlapOnFace", &T::DelayToStartSlapOnFace).AtLeast(0);
  type.Field("DelayToStartHitOnChalk", &T::DelayToStartHitOnChalk).AtLeast(0);
  type.Field("teaserAnimationController", &T::teaserAnimationController).Required();
  type.Action("HitOnBelly", &T::HitOnBelly);
  type.Action("HitOnFace", &T::HitOnFace);
  type.Action("HitOnChalkButton", &T::HitOnChalkButton);
  type.Action("HitChalkOnFaceButton", &T::HitChalkOnFaceButton);
}

void TeaserModeTutorial::OnStarted() { Begin("HitOnBelly", *HitOnBellyTutorial); }

void TeaserModeTutorial::HitOnBelly() {
  teaserAnimationController->ShowBlow(BodyPart::Body, TeaserModeAnimations::PunchOnBelly);
  Complete("HitOnBelly", *HitOnBellyTutorial);
  Schedule(&TeaserModeTutorial::EnableHitOnFaceTutorial, DelayToStartHitOnFace);
}

void TeaserModeTutorial::EnableHitOnFaceTutorial() { Begin("HitOnFace", *HitOnFaceTutorial); }

void TeaserModeTutorial::HitOnFace() {
  teaserAnimationController->ShowBlow(BodyPart::Face, TeaserModeAnimations::PunchOnFace);
  Complete("HitOnFace", *HitOnFaceTutorial);
  Schedule(&TeaserModeTutorial::EnableSlapOnFaceTutorial, DelayToStartSlapOnFace);
}

void TeaserModeTutorial::EnableSlapOnFaceTutorial() { Begin("SlapOnFace", *SlapOnFaceTutorial); }

void TeaserModeTutorial::OnFrame() {
  // The hint's visibility is the state of this step: until Begin shows it and after Complete hides
  // it, presses arm nothing. A popup holds the step up too, but does not disarm a side that was
  // already pressed.
  if (!SlapOnFaceTutorial->IsActive() || TeaserModeUIController::Instance->IsPopupShown()) return;
  // The press goes in before Hold is asked, so a press and its swipe may fall in the same frame.
  if (Input().WasPointerPressed()) slap_.Press(HitUnderPointer());
  if (Input().IsPointerHeld()) TeaserModeUIController::timeForCheckNoInput = 0;
  // Motion is judged frame by frame: after a press on the left zone, 3 to the right in one frame
  // beats the threshold of 2, but 1 in each of three frames does not.
  if (const auto side = slap_.Hold()) {
    teaserAnimationController->ShowSlap(*side);
    Schedule(&TeaserModeTutorial::EnableHitOnChalkTutorial, DelayToStartHitOnChalk);
    Complete("SlapOnFace", *SlapOnFaceTutorial);
  }
}

void TeaserModeTutorial::EnableHitOnChalkTutorial() { Begin("SelectChalk", *HitOnChalkTutorial); }

void TeaserModeTutorial::HitOnChalkButton() {
  const TeaserModeUIController& controller = *TeaserModeUIController::Instance;
  // The reference is kept because the throw and the clean-up come in later calls. The same slot
  // number picks the sound, so prop and sound must share an index.
  chalkObj = controller.SpawnProp(kChalkSlot).Get<ChalkAction>();
  SoundManager::instance->PlaySingle(controller.objectSelectSounds[kChalkSlot], 1);
  Complete("SelectChalk", *HitOnChalkTutorial);
  Begin("HitChalkOnFace", *HitChalkOnFace);
}

void TeaserModeTutorial::HitChalkOnFaceButton() {
  // If the chalk is already gone the throw is skipped, but the step still completes and the
  // tutorial still ends.
  if (chalkObj) chalkObj->ThrowAt(Scenes().FindByTag(Constant::TAG::FACE)->Position(), kChalkForce);
  // The second's delay leaves the chalk time to fly before it is destroyed.
  Schedule(&TeaserModeTutorial::DestroyObject, 1);
  Complete("HitChalkOnFace", *HitChalkOnFace);
  TeaserModeUIController& controller = *TeaserModeUIController::Instance;
  controller.fortuneWheel->CheckFortuneWheelInTeaserMode();
  controller.TutorialOver();
}

// The chalk is tested again, as it may have vanished during that second. Switching off the
// tutorial's own object comes last in the chain.
void TeaserModeTutorial::DestroyObject() {
  if (chalkObj) chalkObj->Object().Destroy();
  Object().SetActive(false);
}

}  // namespace fm

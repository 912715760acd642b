/*
 * Moves the child and the prize card in and out as timed routines built on two slides. BringCard
 * swaps the child for the card, Celebrate lights up the result, and TakeCardAway followed by
 * BringChildBack restores the resting state. Reset reaches the same state at once, from any point
 * in between. Each slide is stopped before it is started again, so a new movement may interrupt an
 * old one.
 */
#include "front_end/wheel/prize_display.h"

#include "core/utility/object_lists.h"
#include "level_objects/tweens/moving.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

namespace {

/// Leaves it set to go forward.
void StopSlide(MoveTween& slide) {
  slide.SetEnabled(false);
  slide.reverse = false;
  Tweens().Stop(slide.Object());
}

// The direction is set while the slide is off, so it is settled before the movement begins.
void StartSlide(MoveTween& slide, bool reverse) {
  StopSlide(slide);
  slide.reverse = reverse;
  slide.SetEnabled(true);
}

}  // namespace

REGISTER_COMPONENT(PrizeDisplay);

void PrizeDisplay::Describe(Type<PrizeDisplay>& type) {
  type.Field("rewardRecievedPopup", &PrizeDisplay::rewardRecievedPopup).Required();
  type.Field("kidWithCoins", &PrizeDisplay::kidWithCoins).Required();
  type.Field("rewardThumbnail", &PrizeDisplay::rewardThumbnail).Required();
  type.Field("rewardQuantity", &PrizeDisplay::rewardQuantity).Required();
  type.Field("kidOnCorner", &PrizeDisplay::kidOnCorner).Required();
  type.Field("congratulationText", &PrizeDisplay::congratulationText).Required();
  type.Field("rewardRecievedClaimBtn", &PrizeDisplay::rewardRecievedClaimBtn).Required();
  type.Field("rewardItemBaseEffect", &PrizeDisplay::rewardItemBaseEffect).Required();
  type.Field("visualBgEffect", &PrizeDisplay::visualBgEffect).Required();
}

void PrizeDisplay::BringCard() {
  StopRoutines();
  // The two routines run side by side. A child that is already hidden is not sent off a second
  // time.
  if (kidWithCoins->Object().IsActiveSelf()) Start(SendChildOff());
  Start(ShowCard());
}

Routine PrizeDisplay::SendChildOff() {
  StartSlide(*kidWithCoins, false);
  co_await Seconds(kidWithCoins->time);
  kidWithCoins->Object().SetActive(false);
  StopSlide(*kidWithCoins);
}

Routine PrizeDisplay::ShowCard() {
  StartSlide(*rewardRecievedPopup, false);
  // The card appears half a second after the call and the child in the corner after a full second,
  // well within the spin.
  co_await Seconds(0.5f);
  rewardRecievedPopup->Object().SetActive(true);
  co_await Seconds(0.5f);
  kidOnCorner->SetActive(true);
}

void PrizeDisplay::Celebrate(int quantity) {
  rewardQuantity->text = std::to_string(quantity);
  SetAllActive(
      {visualBgEffect, rewardItemBaseEffect, rewardRecievedClaimBtn, congratulationText, &rewardQuantity->Object()},
      true);
  // Five seconds are shorter than a spin, so this timer cannot put out the effect of the next
  // prize.
  Schedule(&PrizeDisplay::DisableVisualEffect, 5);
}

Routine PrizeDisplay::TakeCardAway() {
  DisableVisualEffect();
  StartSlide(*rewardRecievedPopup, true);
  // The card must stay active for its whole slide out; HideCard then also sets the slide forward
  // again for the next BringCard.
  co_await Seconds(rewardRecievedPopup->time);
  HideCard();
}

Routine PrizeDisplay::BringChildBack() {
  kidWithCoins->Object().SetActive(true);
  StartSlide(*kidWithCoins, true);
  co_await Seconds(kidWithCoins->time);
  StopSlide(*kidWithCoins);
}

// Switches off everything that ShowCard and Celebrate switch on. An object added to either belongs
// here too, or it would already be showing when the next card comes in.
void PrizeDisplay::HideCard() {
  SetAllActive({kidOnCorner, &rewardQuantity->Object(), congratulationText, visualBgEffect, rewardItemBaseEffect,
                rewardRecievedClaimBtn, &rewardRecievedPopup->Object()},
               false);
  StopSlide(*rewardRecievedPopup);
}

void PrizeDisplay::Reset() {
  StopRoutines();
  HideCard();
  StopSlide(*kidWithCoins);
  // Placed after the slide has been stopped, since a running tween would move the child away
  // again.
  kidWithCoins->Object().SetLocalPosition(kidWithCoins->StartPos);
  kidWithCoins->Object().SetActive(true);
}

}  // namespace fm

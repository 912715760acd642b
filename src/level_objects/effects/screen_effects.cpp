/*
 * Changes images on the screen over time. Blink, CanvasSpriteSeq and ShuffleSprites work from when
 * they are enabled until they are disabled, while FadeInOut plays once from its start. Blinking
 * draws nothing itself: it enables and disables the Blink beside it, whose own handlers then start
 * and stop the swapping.
 */
#include "level_objects/effects/screen_effects.h"

#include "core/state/constant.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {

REGISTER_COMPONENT(Blink);
REGISTER_COMPONENT(Blinking);
REGISTER_COMPONENT(CanvasSpriteSeq);
REGISTER_COMPONENT(ShuffleSprites);
REGISTER_COMPONENT(FadeInOut);

void Blink::Describe(Type<Blink>& type) {
  type.Field("One", &Blink::One).Required();
  type.Field("two", &Blink::two).Required();
  type.Field("speed", &Blink::speed).AtLeast(0.01f);
}

Routine Blink::Swap() {
  const Ref<Image> image = Object().Get<Image>();
  // Each run begins with the second picture: at a speed of 0.2, `two` appears after 0.2 seconds
  // and `One` after 0.4.
  for (bool second = true;; second = !second) {
    co_await Seconds(speed);
    image->picture = second ? two : One;
  }
}

void Blinking::OnStarted() {
  player_ = Scenes().FindByTag(Constant::TAG::PLAYER);
  blink_ = Object().Get<Blink>();
}

void Blinking::OnFrame() {
  constexpr float kRange = 5;  // metres
  if (!player_) return;
  const float distance = Distance(Object().Position(), player_->Position());
  // At exactly 5 metres the Blink keeps the state it had.
  if (distance != kRange) blink_->SetEnabled(distance < kRange);
}

void CanvasSpriteSeq::Describe(Type<CanvasSpriteSeq>& type) {
  type.Field("img", &CanvasSpriteSeq::img).Required();
  type.Field("sequenceSprites", &CanvasSpriteSeq::sequenceSprites);
  type.Field("waitBetweenSequence", &CanvasSpriteSeq::waitBetweenSequence).AtLeast(0.01f);
  type.Field("duration", &CanvasSpriteSeq::duration).AtLeast(0);
  type.Action("Hide", &CanvasSpriteSeq::Hide);
}

void CanvasSpriteSeq::OnEnabled() {
  Schedule(&CanvasSpriteSeq::Animate, waitBetweenSequence, waitBetweenSequence);
  // One more turn on top of the regular ones: with a wait of 0.1 and a duration of 0.25, pages
  // turn at 0.1, 0.2, 0.25 and 0.3 seconds.
  Schedule(&CanvasSpriteSeq::Animate, duration);
}

void CanvasSpriteSeq::Animate() {
  // The index only grows and is wrapped here, so the book resumes where it stopped when enabled
  // again.
  if (!sequenceSprites.empty()) img->picture = sequenceSprites[index_++ % sequenceSprites.size()];
}

void ShuffleSprites::Describe(Type<ShuffleSprites>& type) {
  type.Field("waitTime", &ShuffleSprites::waitTime).AtLeast(0.01f);
  type.Field("myImage", &ShuffleSprites::myImage).Required();
  type.Field("sprites", &ShuffleSprites::sprites);
}

Routine ShuffleSprites::Cycle() {
  while (true) {
    co_await Seconds(waitTime);
    if (!sprites.empty()) myImage->picture = Random().Pick(sprites);
  }
}

void FadeInOut::Describe(Type<FadeInOut>& type) {
  type.Field("flash", &FadeInOut::flash).Required();
  type.Field("Border", &FadeInOut::Border).Required();
}

Routine FadeInOut::Flash() {
  co_await Seconds(2);
  // The border is there before the flash rises. Each fade takes about 0.2 seconds, so the whole
  // ends some 2.8 seconds after the start.
  Border->SetActive(true);
  co_await FadeTo(1);
  co_await Seconds(0.4f);
  co_await FadeTo(0);
}

Routine FadeInOut::FadeTo(float alpha) {
  constexpr float kFadeRate = 5;  // alpha a second
  // An exact comparison is enough, since MoveTowards stops on its target and does not overshoot.
  while (alpha_ != alpha) {
    alpha_ = MoveTowards(alpha_, alpha, kFadeRate * Clock().Delta());
    flash->color = Color().WithAlpha(alpha_);
    co_await NextFrame();
  }
}

}  // namespace fm

/*
 * Holds the small pieces around the wheel: the slices, the needle and the gift box that opens it.
 * The wheel fills its slices through Show and lights the winner itself. The needle reads only the
 * wheel's angle and its spinning flag, so it follows the turning without being called. The gift
 * box goes through ShowFortuneWheel like any other opener.
 */
#include "front_end/wheel/fortune_wheel_parts.h"

#include "front_end/wheel/fortune_wheel.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(FortuneWheelSlot);
REGISTER_COMPONENT(NeedleFortuneWheel);
REGISTER_COMPONENT(FortuneWheelAsGift);

void FortuneWheelSlot::Describe(Type<FortuneWheelSlot>& type) {
  type.Field("rewardQuantity", &FortuneWheelSlot::rewardQuantity).Required();
  type.Field("rewardThumbnail", &FortuneWheelSlot::rewardThumbnail).Required();
  type.Field("selectedImage", &FortuneWheelSlot::selectedImage).Required();
}

void FortuneWheelSlot::Show(const RewardItem& reward) {
  rewardQuantity->text = fmt::format("{}x", reward.rewardQuantity);
  rewardThumbnail->picture = reward.rewardThumbnail;
  selectedImage->SetActive(false);
}

void NeedleFortuneWheel::Describe(Type<NeedleFortuneWheel>& type) {
  type.Field("fortuneWheel", &NeedleFortuneWheel::fortuneWheel).Required();
  type.Field("wheel", &NeedleFortuneWheel::wheel).Required();
  type.Field("wheelNeedleCollision", &NeedleFortuneWheel::wheelNeedleCollision).Required();
  type.Field("bounceBackSpeed", &NeedleFortuneWheel::bounceBackSpeed).AtLeast(0);
  type.Field("rotationalOffset", &NeedleFortuneWheel::rotationalOffset);
  // At least 1, because the needle takes a remainder by this angle and a remainder by zero is not
  // a number.
  type.Field("archAngle", &NeedleFortuneWheel::archAngle).AtLeast(1);
  type.Field("intactAngle", &NeedleFortuneWheel::intactAngle).AtLeast(0);
  type.Field("rotationalMultiplier", &NeedleFortuneWheel::rotationalMultiplier);
}

void NeedleFortuneWheel::OnFixedStep() {
  if (!fortuneWheel->isWheelSpinning) return;
  // With the default angles a drawn slot stops the wheel 28.5 degrees past a peg, beyond the 12
  // for which the needle is held, so it does not end up on one.
  const float pastPeg = std::fmod(wheel->LocalEuler().z + rotationalOffset, archAngle);
  if (pastPeg < intactAngle) {
    // Sounds once for each peg: the flag is set again only after the needle has come free.
    if (playSound) wheelNeedleCollision->Play();
    playSound = false;
    // At 50 degrees the wheel is 56 mod 45 = 11 past the peg, which bends the needle to -33 by
    // default.
    return Object().SetLocalEuler({0, 0, rotationalMultiplier * pastPeg});
  }
  playSound = true;
  const float bend = Object().LocalEuler().z;
  // A bend of -33 reads back as 327, so springing back means counting up towards 360. From 359 on,
  // or on the other side of zero, the needle snaps straight.
  Object().SetLocalEuler({0, 0, bend > 180 && bend < 359 ? bend + bounceBackSpeed * Clock().Delta() : 0});
}

void FortuneWheelAsGift::Describe(Type<FortuneWheelAsGift>& type) {
  type.Field("fortuneWheel", &FortuneWheelAsGift::fortuneWheel).Required();
  type.Field("panels", &FortuneWheelAsGift::panels);
  type.Action("Open", &FortuneWheelAsGift::Open);
}

void FortuneWheelAsGift::Open() {
  const auto isShown = [](const Ref<SceneObject>& panel) { return panel && panel->IsActiveSelf(); };
  // Opening an open wheel would reset its spin tally and bring buttons back during a spin. Empty
  // entries among the panels count as not shown.
  if (!fortuneWheel->IsOpen() && std::ranges::none_of(panels, isShown)) fortuneWheel->ShowFortuneWheel();
}

}  // namespace fm

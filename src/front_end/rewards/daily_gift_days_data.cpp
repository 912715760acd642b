/*
 * Draws one cell of the gift calendar as its owner directs. Label writes the texts and picture,
 * Show picks one of four markers, and Flash adds a passing highlight. The cell does not know the
 * date or the progress, so it has to be told again when they change.
 */
#include "front_end/rewards/daily_gift_days_data.h"

#include "front_end/rewards/reward_item.h"
#include "front_end/widgets/scale_anim.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(DailyGiftDaysData);

void DailyGiftDaysData::Describe(Type<DailyGiftDaysData>& type) {
  type.Field("selected", &DailyGiftDaysData::selected).Required();
  type.Field("locked", &DailyGiftDaysData::locked).Required();
  type.Field("claimed", &DailyGiftDaysData::claimed).Required();
  type.Field("tomorrow", &DailyGiftDaysData::tomorrow).Required();
  type.Field("fadeEffect", &DailyGiftDaysData::fadeEffect).Required();
  type.Field("dayName", &DailyGiftDaysData::dayName).Required();
  type.Field("giftQuantity", &DailyGiftDaysData::giftQuantity).Required();
  type.Field("thumbnail", &DailyGiftDaysData::thumbnail).Required();
  type.Field("pulse", &DailyGiftDaysData::pulse).Required();
}

void DailyGiftDaysData::Label(int day, const RewardItem& gift) {
  dayName->text = fmt::format("第{}天", day);
  // Coins read like "50 金币", other gifts like "2 x".
  giftQuantity->text = fmt::format("{} {}", gift.rewardQuantity, gift.name == RewardItemNames::Coin ? "金币" : "x");
  thumbnail->picture = gift.rewardThumbnail;
}

void DailyGiftDaysData::Show(State state) {
  locked->SetActive(state == State::Locked);
  selected->SetActive(state == State::Due);
  tomorrow->SetActive(state == State::Tomorrow);
  claimed->SetActive(state == State::Claimed);
  // Due and Tomorrow leave the highlight as it was, so for these two it stays under the control of
  // Flash.
  if (state == State::Locked || state == State::Claimed) {
    fadeEffect->SetActive(false);
    pulse->SetEnabled(true);
  }
}

void DailyGiftDaysData::Flash(bool flashing) {
  fadeEffect->SetActive(flashing);
  pulse->SetEnabled(flashing);
}

}  // namespace fm

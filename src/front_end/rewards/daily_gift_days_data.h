/*
 * Declares a calendar cell that keeps no day or state, just references to the parts it switches.
 */
#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class ScaleAnim;
class Text;
struct RewardItem;

/// One day of the gift calendar.
class DailyGiftDaysData : public Component {
 public:
  // Due can be claimed freely now; Tomorrow is the next gift, offered early for a video.
  enum class State { Locked, Due, Tomorrow, Claimed };

  static void Describe(Type<DailyGiftDaysData>& type);

  /// `day` counts from 1.
  void Label(int day, const RewardItem& gift);
  void Show(State state);
  void Flash(bool flashing);

  Ref<SceneObject> selected, locked, claimed, tomorrow, fadeEffect;
  Ref<Text> dayName, giftQuantity;
  Ref<Image> thumbnail;
  Ref<ScaleAnim> pulse;
};

}  // namespace fm

/*
 * Made to be awaited: 3 shows 3, 2, 1, 0 over three seconds, while zero ends at once.
 */
#include "multiplayer/screens/countdown.h"

#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

Routine CountDown(Ref<Text> figure, int seconds) {
  figure->text = std::to_string(seconds);
  while (seconds > 0) {
    co_await Seconds(1);
    figure->text = std::to_string(--seconds);
  }
}

}  // namespace fm

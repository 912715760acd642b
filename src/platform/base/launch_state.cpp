/*
 * Owns the registered slots in a function-local static, so statics in other source files can
 * register during their own initialisation.
 */
#include "platform/base/launch_state.h"

#include <vector>

namespace fm {
namespace {

std::vector<std::unique_ptr<LaunchSlot>>& Slots() {
  static std::vector<std::unique_ptr<LaunchSlot>> slots;
  return slots;
}

}  // namespace

void KeepLaunchSlot(std::unique_ptr<LaunchSlot> slot) { Slots().push_back(std::move(slot)); }

void ResetLaunchState() {
  for (const auto& slot : Slots()) slot->Reset();
}

}  // namespace fm

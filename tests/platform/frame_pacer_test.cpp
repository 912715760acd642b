#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, IsBehindWhileAFrameIsDueAndCatchesUpOnNoneThatWereMissed) {
  FramePacer pacer(10);
  EXPECT_TRUE(pacer.IsBehind()) << "the first frame is due at once";
  pacer.Wait();
  EXPECT_FALSE(pacer.IsBehind());
  std::this_thread::sleep_for(250ms);
  EXPECT_TRUE(pacer.IsBehind());
  const auto late = std::chrono::steady_clock::now();
  EXPECT_NEAR(pacer.Wait(), 0.25, 0.05);
  EXPECT_LT(std::chrono::steady_clock::now() - late, 50ms);
  // The frames missed meanwhile are not run in a burst: one more is due at once, and the next a period after it.
  pacer.Wait();
  EXPECT_FALSE(pacer.IsBehind());
}

}  // namespace
}  // namespace fm

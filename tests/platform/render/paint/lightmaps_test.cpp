#include "platform/render/paint/lightmaps.h"

#include <gtest/gtest.h>

#include "platform/base/data_files.h"
#include "platform/render/window.h"

namespace fm {
namespace {

class LightmapsTest : public ::testing::Test {
 protected:
  LightmapsTest() {
    for (const std::string& room : DataFiles::List("assets/models/house", "_day.png")) {
      rooms.push_back(DataFiles::FullPath("assets/models/house/" + room));
    }
  }

  void Frames(int count, const auto& eachFrame) {
    for (int frame = 0; frame < count; ++frame) {
      lightmaps.BeginFrame();
      eachFrame();
    }
    lightmaps.BeginFrame();
  }

  Window window{{.size = {16, 16}, .offscreen = true}};
  Lightmaps lightmaps;
  std::vector<std::string> rooms;
  LightLevels levels;
};

TEST_F(LightmapsTest, ThoseDrawnLongestAgoGiveWayAndComeBackWhenDrawn) {
  ASSERT_GT(rooms.size(), 20);
  int64_t whole = 0;
  // A tour of the whole house, a room a frame.
  for (const std::string& room : rooms) {
    const glm::ivec2 size = lightmaps.Get(room, levels).Size();
    whole += int64_t{size.x} * size.y;
    lightmaps.BeginFrame();
  }

  Frames(60, [&] { lightmaps.Get(rooms.back(), levels); });
  const int64_t kept = lightmaps.KeptTexels();
  EXPECT_LT(kept, whole * 3 / 5);

  // Getting them ready, as the warm-up does over and over, brings none back.
  Frames(30, [&] {
    for (const std::string& room : rooms) lightmaps.Prepare(room, levels);
  });
  EXPECT_EQ(lightmaps.KeptTexels(), kept);

  // The first room gave way first, and is there again as soon as it is drawn; another gives way for it.
  EXPECT_EQ(lightmaps.Get(rooms.front(), levels).Size(), Bitmap::Load(rooms.front() + "_day.png").size);
  Frames(30, [&] { lightmaps.Get(rooms.front(), levels); });
  EXPECT_LE(lightmaps.KeptTexels(), kept);
}

}  // namespace
}  // namespace fm

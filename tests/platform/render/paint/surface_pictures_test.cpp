#include "platform/render/paint/surface_pictures.h"

#include <gtest/gtest.h>

#include "platform/base/data_files.h"
#include "platform/render/window.h"

namespace fm {
namespace {

class SurfacePicturesTest : public ::testing::Test {
 protected:
  void Frames(int count, const auto& eachFrame) {
    for (int frame = 0; frame < count; ++frame) {
      pictures.BeginFrame();
      eachFrame();
    }
  }
  void SeeFromNear() { pictures.Get(picture, 0); }

  Window window{{.size = {16, 16}, .offscreen = true}};
  SurfacePictures pictures;
  SurfacePictures::Source picture = std::make_shared<const SurfacePicture>(
      SurfacePicture{.name = DataFiles::FullPath("assets/pictures/illustrations/front.png")});
};

TEST_F(SurfacePicturesTest, FullPicturesGoWhenANewSceneNeedsNoneInItsFirstFrames) {
  Frames(5, [&] { SeeFromNear(); });
  const int64_t full = pictures.FullTexels();
  ASSERT_GT(full, 0);

  // A scene that shows them at once keeps them, also once they are out of sight.
  pictures.ChangeScene();
  Frames(3, [&] { SeeFromNear(); });
  Frames(30, [] {});
  EXPECT_EQ(pictures.FullTexels(), full);

  // One behind a backdrop, as the menu's, lets them go, and they come back when they are needed again.
  pictures.ChangeScene();
  Frames(30, [] {});
  EXPECT_EQ(pictures.FullTexels(), 0);
  Frames(1, [&] { SeeFromNear(); });
  EXPECT_EQ(pictures.FullTexels(), full);
}

}  // namespace
}  // namespace fm

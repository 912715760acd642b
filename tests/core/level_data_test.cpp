/*
 * Checks that a level's delayed showing and hiding of objects can be cut short: once
 * ImmediateObjectManipulation has switched them, the timers begun by StartObjectManipulation must
 * not act again.
 */
#include "core/level/level_data.h"

#include "support/game_test.h"

namespace fm {
namespace {

using LevelDataTest = GameTest;

TEST_F(LevelDataTest, ASkippedOpeningSwitchesEverythingAtOnceAndNoTimerLater) {
  LevelData& level = *Build(R"(
    name: Variation
    LevelData:
      PlayerStartPosition: ./Start
      NeighbourStartPosition: ./Start
      objectsToShowOnStart: [./Lamp, ./Cat]
      timeBeforeObjectsAppearance: [0, 5]
      objectsToHideOnStart: [./Rug]
      timeBeforeObjectsDisappearance: [5]
    children: [{name: Start}, {name: Lamp, active: false}, {name: Cat, active: false}, {name: Rug}])")
                          .Get<LevelData>();
  SceneObject& lamp = Named("Variation/Lamp");
  SceneObject& cat = Named("Variation/Cat");
  SceneObject& rug = Named("Variation/Rug");
  level.StartObjectManipulation();
  EXPECT_FALSE(lamp.IsActiveSelf());  // a delay of 0 waits for the next frame
  RunFrames(1);
  EXPECT_TRUE(lamp.IsActiveSelf());
  EXPECT_FALSE(cat.IsActiveSelf());

  level.ImmediateObjectManipulation();
  EXPECT_TRUE(cat.IsActiveSelf());
  EXPECT_FALSE(rug.IsActiveSelf());
  // Both objects are set back by hand so that a leftover timer would show: its 5 seconds end
  // within the 6 run here, and it would turn the cat on or the rug off.
  cat.SetActive(false);
  rug.SetActive(true);
  RunSeconds(6);
  EXPECT_FALSE(cat.IsActiveSelf());
  EXPECT_TRUE(rug.IsActiveSelf());
}

}  // namespace
}  // namespace fm

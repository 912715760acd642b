/*
 * Asks a RoomMap which rooms a camera sees through doors and windows, using plans made by hand and
 * no graphics. Seen turns an eye and a heading into letters, so each check reads as a list of
 * rooms.
 */
#include "platform/render/culling/room_map.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>

namespace fm {
namespace {

/// Three rooms in a row along Z. The first has a window behind it, and the last one ahead that hides it from outside.
class RoomMapTest : public testing::Test {
 protected:
  static Extent Opening(float x, float z) { return {{x - 0.5f, 0, z - 0.1f}, {x + 0.5f, 2, z + 0.1f}}; }
  // Eight wide, three high and five deep, so A, B and C fill z from 0 to 5, 10 and 15.
  static Extent Box(float z) { return {{-4, 0, z}, {4, 3, z + 5}}; }

  /// The first letters of the cells that are seen.
  std::string Seen(Vec3 eye, float yaw) const {
    const Mat4 toClip = glm::perspectiveLH_NO(Radians(60), 1.5f, 0.05f, 100.0f) *
                        glm::inverse(ComposeMatrix(eye, FromEuler({0, yaw, 0}), Vec3(1)));
    const RoomMap::Sight sight = map.See(eye, toClip);
    std::string seen = sight.areas[RoomMap::kOutdoors].IsEmpty() ? "" : "O";
    for (const RoomPlan* plan : {&a, &b, &c}) seen += sight.areas[map.CellOf(*plan)].IsEmpty() ? "" : plan->name;
    return seen;
  }

  RoomPlan a{"A", {Box(0)}, false, {{"B", Opening(0, 5)}, {"Outdoors", Opening(0, 0)}}};
  // Lists no openings of its own; its neighbours name the doors that lead here.
  RoomPlan b{"B", {Box(5)}};
  RoomPlan c{"C", {Box(10)}, false, {{"B", Opening(3, 10)}, {"Outdoors", Opening(3, 15), "", true}}};
  RoomMap map{std::array<const RoomPlan*, 3>{&a, &b, &c}};
};

TEST_F(RoomMapTest, SeesRoomsOnlyThroughOpeningsThatLineUp) {
  EXPECT_EQ(Seen({0, 1, 1}, 0), "AB");
  // The line from the eye through the middle of the first door reaches x = 2.5 at z = 10, the edge
  // of the second, so part of C shows.
  EXPECT_EQ(Seen({-2, 1, 1}, 20), "ABC");
  EXPECT_EQ(Seen({0, 1, 1}, 180), "OA");
  EXPECT_EQ(Seen({3, 1, 7}, 0), "OBC");
  EXPECT_EQ(Seen({0, 1, -5}, 0), "OAB");
  EXPECT_EQ(Seen({3, 1, 20}, 180), "O") << "one window is one-way, and the other faces away";
  EXPECT_EQ(Seen({0, 1, 4.98f}, 90), "AB") << "in the doorway, looking along the wall";
}

TEST_F(RoomMapTest, AClosedDoorHidesTheRoomButBelongsToBoth) {
  map.Openings()[0].closed = true;
  EXPECT_EQ(Seen({0, 1, 1}, 0), "A");
  // Lies wholly on A's side of the wall at z = 5, yet must also show from within B.
  const Extent leaf{{-0.5f, 0, 4.92f}, {0.5f, 2, 4.96f}};
  // The result has one bit for each cell; the shift binds tighter than the &.
  EXPECT_TRUE(map.CellsShowing(leaf, {0, 1, 1}) >> map.CellOf(a) & 1);
  EXPECT_TRUE(map.CellsShowing(leaf, {0, 1, 9}) >> map.CellOf(b) & 1);
}

}  // namespace
}  // namespace fm

/*
 * Flies an item into a tagged target, once for each row of a table, and checks whether the hit
 * destroys the item and whether it cancels an action scheduled beforehand.
 */
#include "level_objects/level_object_test.h"
#include "platform/physics/rigid_body.h"

namespace fm {
namespace {

using HitTest = LevelObjectTest;

// None of these items has a line or a state, so those steps are skipped.
TEST_F(HitTest, OnlyAFlyingItemHitsAndOnlyAHeavyOneCancelsWhatSheMeantToDo) {
  const struct {
    std::string reaction, part;
    float speed;
    bool hits, cancels;
  } cases[] = {
      {"SmallItems", "Face", 5, true, false}, {"SmallItems", "Body", 5, false, false},
      {"BigItems", "Face", 2, false, false},  {"BigItems", "Body", 5, true, true},
      {"Cake", "Face", 5, true, true},
  };
  for (const auto& [reaction, part, speed, hits, cancels] : cases) {
    SCOPED_TRACE(reaction + " at " + part);
    bool wasCalled = false;
    // Due after 0.5 seconds, within the 0.6 that the flight is given, so it runs unless the hit
    // cancels it.
    Day().Schedule([&wasCalled] { wasCalled = true; }, 0.5f);
    SceneObject& target = Build("{position: [0, 50, 0.5], SphereCollider: {radius: 0.2, isTrigger: true}}");
    target.SetTag(part);
    const Ref<SceneObject> item =
        &Build("{from: items/crowbar, position: [0, 50, 0], RigidBody: {}, " + reaction + "HitReaction: {}}");
    RunFrames(2);
    RigidBody& body = *item->Get<RigidBody>();
    body.isKinematic = body.useGravity = false;
    // Without gravity the item flies straight at the target, 0.5 ahead. Even at a speed of 2 it
    // gets there in time, so that row misses because the item is too slow, not because it falls
    // short.
    body.velocity = kForward * speed;
    RunSeconds(0.6);
    EXPECT_EQ(!item, hits);
    EXPECT_EQ(!wasCalled, cancels);
    target.DestroyNow();
    if (item) item->DestroyNow();
  }
}

}  // namespace
}  // namespace fm

/*
 * Checks contacts, rays, the character mover and navigation against one small yard that is built
 * anew for each test. Tests add objects with content strings, run frames, and then compare
 * positions or the notes that Probe components took. Probe::Take hands over the notes so far and
 * starts afresh, so calling it before a step limits the next check to what that step caused.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "probe.h"

namespace fm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// A floor with a thin wall along x = 5 that ends at z = 4, a table, and a ramp up to a deck 2 m high.
class PhysicsTest : public GameTest {
 protected:
  // Many expected numbers follow from these sizes. The wall's near face is at x = 4.95 and the
  // table's at z = -4.5. The ramp rises 2 m between z = 0 and z = 4, where the deck begins.
  PhysicsTest() {
    Build(R"(
      name: Yard
      NavigationSurface:
      children:
        - {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
        - {name: Wall, position: [5, 1.5, -8], BoxCollider: {size: [0.1, 3, 24]}}
        - {name: Table, position: [0, 0.4, -6], BoxCollider: {size: [3, 0.8, 3]}}
        - {name: Step, position: [0, 0.125, 8], BoxCollider: {size: [2, 0.25, 2]}}
        - {name: Ramp, position: [-6, 0.95, 2], rotation: [-26.57, 0, 0], BoxCollider: {size: [2, 0.1, 4.47]}}
        - {name: Deck, position: [-6, 1, 6], BoxCollider: {size: [4, 2, 4]}})");
  }

  // The centre is half the height above the origin, so the object's position is where the feet
  // are.
  static CharacterMover& MoverAt(const std::string& position) {
    return *Build("{name: Kid, position: " + position + R"(, Probe: {},
                   CharacterMover: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}})")
                .Get<CharacterMover>();
  }

  void Walk(CharacterMover& mover, Vec3 velocity, float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      // Adds a steady fall of 4 m/s, which keeps the mover on the ground down ramps. An upward
      // velocity must exceed 4 to lift it.
      mover.Move((velocity - kUp * 4.0f) / 60.0f);
      RunFrames(1);
    }
  }
};

TEST_F(PhysicsTest, TriggersMeetRestingObjectsAndBothSidesHearEvenWhenDisabled) {
  SceneObject& zone = Build("{name: Zone, Probe: {enabled: false}, BoxCollider: {isTrigger: true}}");
  SceneObject& cup = Build("{name: Cup, Probe: {enabled: false}, SphereCollider: {radius: 0.1}}");
  // Drops whatever was noted while the objects were being built.
  Probe::Take();
  RunFrames(5);
  EXPECT_THAT(Probe::Take(), ElementsAre("Zone:entered Cup", "Cup:entered Zone"));
  zone.SetActive(false);
  zone.SetActive(true);
  RunFrames(5);
  EXPECT_THAT(Probe::Take(), ElementsAre("Cup:entered Zone", "Zone:entered Cup"));
  // The box reaches 0.5 from its centre and the cup has a radius of 0.1, so they part at 0.6: 0.59
  // still touches and 0.62 does not.
  cup.SetPosition({0.59f, 0, 0});
  RunFrames(5);
  EXPECT_THAT(Probe::Take(), IsEmpty());
  cup.SetPosition({0.62f, 0, 0});
  RunFrames(5);
  EXPECT_THAT(Probe::Take(), ElementsAre("Cup:left Zone", "Zone:left Cup"));
}

TEST_F(PhysicsTest, AnObjectMayBeDestroyedInsideItsOwnContact) {
  SceneObject& zone = Build("{name: Zone, Probe: {}, BoxCollider: {isTrigger: true}}");
  Build("{name: Cup, tag: Cup, SphereCollider: {}}");
  Build("{name: Jug, tag: Jug, SphereCollider: {}}");
  ProbeOn(zone).onHook = [&](const std::string& hook) {
    // The zone goes away while its first contact is being reported, so the Jug, which also lies in
    // it, must not be reported to it any more.
    if (hook.starts_with("entered")) zone.DestroyNow();
  };
  RunFrames(5);
  EXPECT_THAT(Probe::Take(), testing::AllOf(Contains("Zone:entered Cup"), testing::Not(Contains("Zone:entered Jug"))));
}

TEST_F(PhysicsTest, ThrownThingsNeitherTunnelNorSkipASmallTarget) {
  Build("{name: Nose, position: [3.3, 1.5, 0], Probe: {}, SphereCollider: {radius: 0.1, isTrigger: true}}");
  for (const float speed : {8.0f, 20.0f, 39.0f}) {
    SceneObject& coin = Build("{name: Coin, position: [2.9, 1.5, 0], RigidBody: {}, BoxCollider: {size: 0.03}}");
    // At 39 m/s the coin covers 0.65 m in a sixtieth of a second, more than the 0.2 m of the nose
    // or the 0.1 m of the wall. Checking just the end of such a step would miss both.
    coin.Get<RigidBody>()->AddForce({speed, 0, 0}, ForceMode::VelocityChange);
    RunSeconds(4);
    EXPECT_THAT(Probe::Take(), Contains("Nose:entered Coin")) << speed;
    EXPECT_LT(coin.Position().x, 5) << speed;
    // Half the coin's size of 0.03: it has come to rest flat on the floor.
    EXPECT_NEAR(coin.Position().y, 0.015f, 0.02f) << speed;
  }
}

TEST_F(PhysicsTest, RaysFollowMasksAndMovesAndLeaveWhatTheyStartIn) {
  SceneObject& zone = Build("{name: Zone, layer: Items, position: [2, 1, 0], BoxCollider: {isTrigger: true}}");
  const Ray ray{{0, 1, 0}, kRight};
  EXPECT_NEAR(Physics().Raycast(ray).value().distance, 1.5f, 0.005f);
  // The zone's near face is 1.5 away, so a ray of 1.4 ends before it.
  EXPECT_FALSE(Physics().Raycast(ray, 1.4f));
  EXPECT_EQ(Physics().Raycast(ray, 9, LayerMask::Only(Layer{})).value().Object().Name(), "Wall");
  EXPECT_EQ(Physics().Raycast(ray, 9, LayerMask::All(), Triggers::Ignore).value().Object().Name(), "Wall");
  // Now the ray starts inside the zone and must pass over it to the wall. No frame runs in
  // between, so the query has to see the move at once.
  zone.SetPosition({0.1f, 1.2f, 0.3f});
  EXPECT_EQ(Physics().Raycast(ray).value().Object().Name(), "Wall");
}

TEST_F(PhysicsTest, TheMoverClimbsStepsAndRampsButNotTablesAndSlidesAlongWalls) {
  struct Case {
    const char* from;
    Vec3 velocity;
    Vec3 end;
  };
  // Each walk takes 2 s. The first starts sunk into the step and must come out on top. The table
  // stops the mover at -4.5 + 0.3 = -4.2, its radius away. At the wall x ends at 4.95 - 0.3 = 4.65
  // while z still covers its full 4 m.
  for (const Case& each :
       {Case{"[0, 0, 7.5]", {0, 0, 0.3f}, {0, 0.25f, 8.1f}}, Case{"[0, 0, 2]", {0, 0, 3}, {0, 0.25f, 8}},
        Case{"[-6, 0, -1]", {0, 0, 3}, {-6, 2, 5}}, Case{"[-6, 2, 5]", {0, 0, -3}, {-6, 0, -1}},
        Case{"[0, 0, 0]", {0, 0, -3}, {0, 0, -4.2f}}, Case{"[4, 0, 0]", {2, 0, -2}, {4.65f, 0, -4}}}) {
    CharacterMover& mover = MoverAt(each.from);
    Walk(mover, each.velocity, 2);
    EXPECT_LT(Distance(mover.Object().Position(), each.end), 0.04f)
        << each.from << " to " << Codec<Vec3>::Print(mover.Object().Position());
    EXPECT_TRUE(mover.IsGrounded()) << each.from;
    // Removed at once, so that it is not in the way of the next case.
    mover.Object().DestroyNow();
  }
}

TEST_F(PhysicsTest, TheMoverHearsOfALeapAndALanding) {
  CharacterMover& mover = MoverAt("[0, 0, 0]");
  Walk(mover, {}, 0.1f);
  Probe::Take();
  // Less the fall of 4 m/s this climbs at 3 m/s, to about 0.6 m. The half second that follows is
  // ample to come down again.
  Walk(mover, kUp * 7.0f, 0.2f);
  EXPECT_FALSE(mover.IsGrounded());
  Walk(mover, {}, 0.5f);
  EXPECT_THAT(Probe::Take(), ElementsAre("Kid:parted Floor", "Kid:hit Floor"));
}

TEST_F(PhysicsTest, ADoorNeverPushesTheMoverThroughAWallOrWedgesIt) {
  CharacterMover& mover = MoverAt("[4.4, 0, 0]");
  SceneObject& door = Build("{name: Door, position: [3.5, 1, 0], BoxCollider: {size: [0.08, 2, 1.2], moves: true}}");
  // The door stops about 0.3 m from the wall, too narrow for a mover 0.6 m wide, so it has to give
  // way without its centre passing 4.65.
  while (door.Position().x < 4.6f) {
    door.SetPosition(door.Position() + kRight * 0.04f);
    Walk(mover, {}, 0.02f);
    ASSERT_LT(mover.Object().Position().x, 4.7f);
  }
  // Walking along the wall must still work afterwards. Free of the door it would cover 3 m, and a
  // wedged mover would stay near 0.
  Walk(mover, {0, 0, -3}, 1);
  EXPECT_LT(mover.Object().Position().z, -2);
}

TEST_F(PhysicsTest, AgentsKnowTheirDistanceAtOnceAndWalkAroundWallsAndUpRamps) {
  SceneObject& walker = Build("{name: Walker, position: [3, 0, 0], NavAgent: {speed: 0}}");
  NavAgent& agent = *walker.Get<NavAgent>();
  agent.SetDestination({7, 0, 0});
  // Asked before a frame has run. The wall ends at z = 4, so the way round is at least 8.9 m, and
  // more with room for the agent's body, against 4 m straight through.
  EXPECT_NEAR(agent.RemainingDistance(), 10, 0.7f);
  RunSeconds(1);
  EXPECT_EQ(walker.Position(), Vec3(3, 0, 0));
  agent.speed = 4;
  // At 4 m/s this allows 14 m, enough for the way of about 10.
  RunSeconds(3.5);
  EXPECT_LT(Distance(walker.Position(), {7, 0, 0}), 0.02f);

  agent.SetDestination({-6, 2, 6});
  RunSeconds(8);
  EXPECT_LT(Distance(walker.Position(), {-6, 2, 6}), 0.02f);

  agent.SetDestination({0, 0.8f, -5.5f});  // on the table: it stands beside it
  EXPECT_LT(agent.Destination().y, 0.2f);
  // The floor ends at x = 20, so no path leads there.
  agent.SetDestination({90, 0, 0});
  EXPECT_EQ(agent.RemainingDistance(), NavAgent::kNoPath);
}

}  // namespace
}  // namespace fm

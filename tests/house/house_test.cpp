#include "platform/navigation/navigation.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics_world.h"
#include "support/game_test.h"

namespace fm {
namespace {

constexpr std::array kRooms{"hall",   "lounge",  "sitting_room", "piano_room",  "dining_room", "kitchen",
                            "pantry", "landing", "bedroom",      "bathroom",    "study",       "marking_room",
                            "shed",   "sauna",   "spare_room",   "basement",    "facade",      "front_garden",
                            "garden", "pool",    "driveway",     "back_garden", "street"};
constexpr float kEyeHeight = 1.45f;

/// The bare models, with none of the game's components on them.
class HouseTest : public GameTest {
 protected:
  HouseTest() {
    std::string yaml = "name: House\nNavigationSurface:\nchildren:\n";
    for (const char* room : kRooms) yaml += fmt::format("  - {{name: {0}, model: house/{0}}}\n", room);
    house_ = &Build(yaml);
    RunFrames(2);
  }

  std::vector<SceneObject*> AllEndingIn(std::initializer_list<std::string_view> endings) const {
    std::vector<SceneObject*> found;
    house_->Visit(Search::All, [&](SceneObject& object) {
      if (std::ranges::any_of(endings, [&](auto ending) { return object.Name().ends_with(ending); })) {
        found.push_back(&object);
      }
    });
    return found;
  }

  /// Walks a player straight from one point towards another, and returns where he ends.
  Vec3 Walk(Vec3 from, Vec3 to) {
    SceneObject& player = Build("{name: Player, CharacterMover: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}}");
    player.SetPosition(from);
    for (int frame = 0; frame < 240; ++frame) {
      const Vec3 way = (to - player.Position()) * Vec3(1, 0, 1);
      player.Get<CharacterMover>()->Move(way * 0.05f / std::max(glm::length(way), 0.05f) - kUp * 0.07f);
      RunFrames(1);
    }
    const Vec3 end = player.Position();
    player.DestroyNow();
    return end;
  }
  /// How far from `to` he ends.
  float Miss(Vec3 from, Vec3 to) { return glm::distance(Walk(from, to), to); }

  /// Whether a player at `stand` sees a small thing that lies at `item`.
  static bool Sees(const SceneObject& stand, const SceneObject& item) {
    const Vec3 eye = stand.Position() + kUp * kEyeHeight;
    const Vec3 way = item.Position() + kUp * 0.06f - eye;
    return !Physics().Raycast({eye, way}, glm::length(way));
  }

 private:
  SceneObject* house_;
};

TEST_F(HouseTest, TheTeacherCanWalkToEveryStandingSpot) {
  const auto spots = AllEndingIn({"Stand", "Stand2", "Stand3", "Centre", "Spot", "Spot1", "Spot2", "Spot3", "Inside",
                                  "Outside", "Hide", "Hideout", "PlayerStart", "Exit", "StairFoot"});
  ASSERT_GT(spots.size(), 200u);
  for (const SceneObject* spot : spots) {
    // Only the one connected area is on the mesh.
    EXPECT_TRUE(Navigation().NearestPoint(spot->Position(), 0.25f)) << spot->Path();
  }
}

TEST_F(HouseTest, ThePlayerWalksThroughEveryOpeningButTheTeacherOnlyThroughDoors) {
  for (SceneObject* leaf : AllEndingIn({"Leaf", "WindowLeft", "WindowRight"})) leaf->SetActive(false);
  for (const SceneObject* inside : AllEndingIn({"Inside"})) {
    const std::string opening = inside->Name().substr(0, inside->Name().rfind("Inside"));
    const Vec3 outside = Named(opening + "Outside").Position();
    EXPECT_LT(Miss(outside, inside->Position()), 0.1f) << opening;
    EXPECT_LT(Miss(inside->Position(), outside), 0.1f) << opening;
    const bool walkable = Navigation().NearestPoint(Named(opening).Position() + kUp * 0.25f, 0.4f).has_value();
    EXPECT_EQ(walkable, opening.ends_with("Door")) << opening;
  }
}

// Walked into from either side, anywhere across it, a closed door or window keeps his eye far enough from its leaf or
// glass that the view's near plane stays on his side, and a look straight across stops at it.
TEST_F(HouseTest, AClosedDoorOrWindowKeepsTheViewAndTheAimOnItsOwnSide) {
  constexpr float kClearance = 0.2f;  // from the middle of the wall: half a casement's depth and the near plane's reach
  for (const SceneObject* inside : AllEndingIn({"Inside"})) {
    const std::string opening = inside->Name().substr(0, inside->Name().rfind("Inside"));
    const SceneObject& middle = Named(opening);
    const Vec3 in = Normalized(Flat(middle.Forward())), across = glm::cross(kUp, in);
    const Vec3 outside = Named(opening + "Outside").Position();
    for (const float sign : {1.0f, -1.0f}) {
      const Vec3 from = sign > 0 ? outside : inside->Position(), to = sign > 0 ? inside->Position() : outside;
      for (const float shift : {-0.45f, 0.0f, 0.45f}) {
        const std::string where =
            fmt::format("{} from {}, {:+} m across", opening, sign > 0 ? "outside" : "inside", shift);
        const Vec3 eye = Walk(from + across * shift, to + across * shift) + kUp * kEyeHeight;
        const float gap = -sign * glm::dot(eye - middle.Position(), in);
        EXPECT_GT(gap, kClearance) << where;
        const auto hit = Physics().Raycast({eye, in * sign}, 3);
        if (!hit) {
          ADD_FAILURE() << where << ": nothing stops the look";
          continue;
        }
        EXPECT_LT(hit->distance, gap) << where << ": " << hit->Object().Path();
        EXPECT_TRUE(hit->Object().Name().starts_with(opening)) << where << ": " << hit->Object().Path();
      }
    }
  }
}

TEST_F(HouseTest, StairsAndThePoolAreWalkedBothWaysButTheWorldCannotBeLeft) {
  Named("BasementDoorLeaf").SetActive(false);
  const std::pair<Vec3, Vec3> ways[] = {
      {Named("hall/StairFoot").Position(), Named("landing/StairHead").Position()},
      {Named("basement/StairFoot").Position(), Named("BasementDoorOutside").Position()},
      {{3, -0.8f, 25}, {-3.1f, 0, 25}}};
  for (const auto& [low, high] : ways) {
    EXPECT_LT(Miss(low, high), 0.1f) << fmt::format("up from y {}", low.y);
    EXPECT_LT(Miss(high, low), 0.1f) << fmt::format("down to y {}", low.y);
  }
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Vec3 way = FromEuler({0, degrees, 0}) * kForward;
    EXPECT_TRUE(Physics().Raycast({{0, 9, -10}, way}, 60)) << degrees;
  }
}

// The gate and the gap beside the drive; the drive itself is fenced, for the car that crashes into it.
TEST_F(HouseTest, FromThePavementTheWayInIsTheGateOrBesideTheDrive) {
  const struct {
    float x;
    bool open;
  } crossings[] = {{0, true}, {13.5f, true}, {-6, false}, {6, false}, {11.5f, false}, {15.4f, false}, {18.3f, false}};
  for (const auto& [x, open] : crossings) {
    const Vec3 pavement{x, 0, -10.5f}, plot{x, 0, -7.5f};
    EXPECT_EQ(Miss(pavement, plot) < 0.1f, open) << x;
    EXPECT_EQ(Miss(plot, pavement) < 0.1f, open) << x;
  }
}

TEST_F(HouseTest, TheWaysBetweenFurnitureAreWideEnoughToWalk) {
  // Between the chair at the dining table's east end and the plant by the sideboard, towards the serving door.
  const std::pair<Vec3, Vec3> aisles[] = {{{8.9f, 0, 2.5f}, {8.9f, 0, 4.2f}}};
  for (const auto& [one, other] : aisles) {
    EXPECT_LT(Miss(one, other), 0.1f) << fmt::format("from {}, {}", one.x, one.z);
    EXPECT_LT(Miss(other, one), 0.1f) << fmt::format("from {}, {}", other.x, other.z);
  }
}

TEST_F(HouseTest, ThePlayersEyeStaysOutOfTheRoseTrellisesOnTheOuterWalls) {
  constexpr float kRoseDepth = 0.3f;  // how far the roses stand out from the wall
  // Where each trellis that he can walk up to meets the wall, and the way out from it. The other two stand behind a
  // hedge and a bush.
  const std::pair<Vec3, Vec3> trellises[] = {{{-4.4f, 0, -0.15f}, -kForward},
                                             {{4.4f, 0, -0.15f}, -kForward},
                                             {{-3.2f, 0, 16.15f}, kForward},
                                             {{-10.15f, 0, 9.3f}, -kRight}};
  for (const auto& [foot, out] : trellises) {
    // His eye is on his axis; any nearer, and the view would cut into the roses.
    EXPECT_GT(Miss(foot + out * 1.5f, foot), kRoseDepth + 0.2f) << fmt::format("at {}, {}", foot.x, foot.z);
  }
}

TEST_F(HouseTest, CupboardsAndDrawersShowWhatIsInThemOnlyWhenOpen) {
  const auto nearestStand = [&](const SceneObject& item) -> const SceneObject& {
    return *std::ranges::min(AllEndingIn({"Stand"}), {}, [&](const SceneObject* stand) {
      return glm::distance(stand->Position(), item.Position() + item.Forward() * 0.9f - kUp * 0.6f);
    });
  };
  for (SceneObject* part : AllEndingIn({"Left", "Slide"})) {
    SceneObject& piece = *part->Parent();
    const SceneObject* item = piece.Parent()->Find(piece.Name() + "Item");
    if (!item) continue;  // A window.
    const SceneObject& stand = nearestStand(*item);
    EXPECT_FALSE(Sees(stand, *item)) << piece.Path();
    if (part->Name().ends_with("Slide")) part->SetLocalPosition({0, 0.35f, 0});
    if (part->Name().ends_with("Left")) part->SetLocalEuler({0, -100, 0});
    if (SceneObject* right = piece.Find(piece.Name() + "Right")) right->SetLocalEuler({0, 100, 0});
    RunFrames(2);
    EXPECT_TRUE(Sees(stand, *item)) << piece.Path();
    for (int i = 0; i < piece.ChildCount(); ++i) piece.Child(i).SetActive(false);
  }
}

}  // namespace
}  // namespace fm

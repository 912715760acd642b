/*
 * Tests using the item in hand on a target: which items a placer accepts, what they set off, and
 * how a placed item is taken back, shed or hidden. The usual path is to collect the item, bring
 * the placer under the crosshair and tap the interact button. The tests then read which objects
 * are active, who holds an item or what state the player is in. The last one builds faulty content
 * and checks the error message.
 */
#include "characters/player/player_controller.h"
#include "core/hud/instruction_panels.h"
#include "core/level/level_data.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/placers/item_placer.h"
#include "interaction/placers/level_based_item_placer.h"
#include "interaction_test.h"

namespace fm {
namespace {

class PlacerTest : public InteractionTest {
 protected:
  // The order matters: the item has to be in hand and the placer has to be seen before the tap,
  // because the tap acts on what the view has found by then. The two frames give the placer time
  // to react.
  void Apply(const std::string& item, SceneObject& placer) {
    Collect(AddItem(item));
    Present(placer);
    TapInteract();
    RunFrames(2);
  }

  // Salt is the desired item and leads to Won. Water is listed both as a dependency and as
  // restricted, so the bowl takes it, but it leads to Lost. Other items, such as pepper, are in
  // neither list.
  SceneObject& AddPrank() {
    return Add(R"(
      from: placers/prank
      with: {desired: SALT, success: Won}
      LevelBasedItemPlacer: {dependencyItems: [SALT, WATER], restricteditems: WATER, levelFailPoint: Lost}
      children:
        - {name: Won, from: teacher/payoff, with: {does: Yelling}}
        - {name: Lost, from: teacher/payoff, with: {does: Yelling, wins: false}})");
  }
};

TEST_F(PlacerTest, OnlyTheDesiredItemSpringsThePrank) {
  SceneObject& bowl = AddPrank();
  // The pepper goes first, which also shows that a refused item leaves the bowl open for the salt.
  Apply("pepper", bowl);
  EXPECT_FALSE(Named("Won").IsActive());
  Apply("salt", bowl);
  EXPECT_TRUE(Named("Won").IsActive());
  EXPECT_FALSE(Named("Lost").IsActive());
}

TEST_F(PlacerTest, ItsTooltipShowsWheneverItIsUnderView) {
  SceneObject& bowl = AddPrank();
  bowl.Get<LevelBasedItemPlacer>()->hasToolTip = true;
  bowl.Get<LevelBasedItemPlacer>()->toolTipTex = "Her breakfast";
  const SceneObject& box = *Scenes().Find<InstructionPanels>()->description.instructionBox;
  // Poured, as in the level: the bowl stays interactable, since salt covers nothing.
  Collect(*Add("{from: items/kinds/poured, with: {item: salt}}").Get<ItemCollection>());
  Present(bowl);
  EXPECT_TRUE(box.IsActive());
  TapInteract();
  RunSeconds(2);
  Present(bowl);
  EXPECT_TRUE(box.IsActive());
  // The plain collider takes the bowl's place under the crosshair, so the box has to close.
  Present(Add("{BoxCollider: {}}"));
  EXPECT_FALSE(box.IsActive());
}

TEST_F(PlacerTest, AWrongItemSpoilsItForGood) {
  SceneObject& bowl = AddPrank();
  // The water reaches the fail point first, and the salt that would otherwise win no longer does.
  Apply("water", bowl);
  Apply("salt", bowl);
  EXPECT_FALSE(Named("Won").IsActive());
  EXPECT_TRUE(Named("Lost").IsActive());
}

TEST_F(PlacerTest, APairCompletesInEitherOrderAndShocksOnlyBareHands) {
  const std::string socket = R"(
    from: placers/placer
    with: {as: ActionBasedItemPlacer}
    ActionBasedItemPlacer:
      dependencyObjects:
        - {primaryDependencyItem: CUTTER, secondaryDependencyItems: WATER, playerPropDependency: GLOVES,
           changeInPlayerState: ELECTRIC_SHOCK, changedStateObjects: ./Sparks}
    children: [{name: Sparks, active: false}])";
  // The gloves are collected before the first pair is completed, so that one sparks without a
  // shock.
  ItemCollection& gloves = Collect(AddItem("gloves"));
  SceneObject& first = Add(socket);
  Apply("water", first);
  // Water alone is half of the pair and must not set off the sparks.
  EXPECT_FALSE(first.Find("Sparks")->IsActive());
  Apply("cutter", first);
  EXPECT_TRUE(first.Find("Sparks")->IsActive());
  EXPECT_EQ(Surroundings::Player()._playerState, PlayerState::NORMAL);

  // Hiding the gloves leaves the hands bare for the second socket. That one has to be new, since
  // the first is already complete, and it gets the pair in the opposite order.
  gloves.Hide();
  SceneObject& second = Add(socket);
  Apply("cutter", second);
  Apply("water", second);
  EXPECT_EQ(Surroundings::Player()._playerState, PlayerState::ELECTRIC_SHOCK);
}

TEST_F(PlacerTest, AHarmlessDependencyLeavesThePlayerCrouching) {
  // Set by hand to something other than NORMAL, so that a dependency which resets the state when
  // it is refused would be noticed.
  Surroundings::Player()._playerState = PlayerState::CROUCH;
  ItemCollection& spider = AddItem("lizard", R"(with: {as: DependancyBasedItemCollection},
      DependancyBasedItemCollection: {dependencyObject: {dependancyToCollect: GLOVES}})");
  EXPECT_FALSE(Collect(spider).IsCarried());
  EXPECT_EQ(Surroundings::Player()._playerState, PlayerState::CROUCH);
  Collect(AddItem("gloves"));
  EXPECT_TRUE(Collect(spider).IsCarried());
}

TEST_F(PlacerTest, AHybridShedsOnlyWhatStillLiesOnIt) {
  // The plate is an item and a placer at once: it can be carried, and it can have a pin and a
  // needle put on it.
  ItemCollection& plate = AddItem("plate", "ItemPlacer: {dependencyItems: [PIN, NEEDLE]}");
  ItemCollection& pin = Collect(AddItem("pin", "ItemCollection: {isRemovableApplier: false}"));
  Present(plate.Object());
  TapInteract();
  ASSERT_TRUE(pin.parentPlacer);
  Collect(pin);
  const ItemCollection& needle = Collect(AddItem("needle"));
  // The plate is still under the crosshair from before, so it need not be presented again.
  TapInteract();
  ASSERT_TRUE(needle.parentPlacer);

  Collect(plate);
  EXPECT_FALSE(needle.parentPlacer);
  // The pin was taken off before the plate was picked up. Shedding must leave it with the camera,
  // although it once lay on the plate.
  EXPECT_EQ(pin.Object().Parent(), &Surroundings::PlayerCamera());
}

TEST_F(PlacerTest, AnAnimatedItemThatIsTakenBackStaysInThePocket) {
  ItemCollection& spider = Collect(AddItem("lizard", R"(with: {as: LevelBasedItemCollection},
      Animator: {graph: {parameters: {Animate: Trigger}, layers: [{states: {Still: still}}]}})"));
  Present(Add("{from: placers/placer}"));
  TapInteract();
  RunSeconds(0.5);
  Collect(spider);
  // Long enough for a step still pending from the placement to bring the item back into view.
  RunSeconds(3);
  EXPECT_FALSE(spider.Object().IsActive());
}

TEST_F(PlacerTest, APlacedItemsClipShowsItsParticlesAndHidesIt) {
  // The checks at 1 and 2 seconds lie on either side of the clip's event at 1.5, and both come
  // after the one at 0.2. DisableTime is 9, far beyond the end of the test, so the hiding is the
  // clip's work.
  ItemCollection& spider = Collect(AddItem("lizard", R"(with: {as: LevelBasedItemCollection},
      LevelBasedItemCollection: {particleToShow: Dust, DisableTime: 9},
      children: [{name: Dust, active: false}, {name: Mover, ItemAnimatorHelper: {}, Animator: {graph: {
        parameters: {Animate: Trigger},
        layers: [{start: Still, transitions: [{to: Creep, when: Animate}],
          states: {Still: still, Creep: {length: 2, once: true, events: {0.2: "Toggle_Particle:1", 1.5: ToggleObject}}}}]}}}])"));
  Present(Add("{from: placers/placer}"));
  TapInteract();
  RunSeconds(1);
  EXPECT_TRUE(spider.Object().Find("Dust")->IsActive());
  RunSeconds(1);
  EXPECT_FALSE(spider.Object().IsActive());
}

TEST_F(PlacerTest, ACollectorFliesToItsTargetOnlyOnceThatIsInPlace) {
  ItemCollection& plate = AddItem("plate", "NotificationBasedItemPlacer: {desiredPlacersForNotification: TABLE}");
  ItemCollection& cover = AddItem("sofa_cover", R"(with: {as: AutomaticTargetCollectors},
      AutomaticTargetCollectors: {_targetItemPlacer: Plate})");
  // The plate is not on the table yet, so the cover must stay away from it. Once the placer named
  // TABLE has taken the plate, the same call brings the cover to it.
  EXPECT_GT(Distance(Collect(cover).Object().Position(), plate.Object().Position()), 0.9f);

  Collect(plate);
  Present(Add("{from: placers/placer, LevelBasedItemPlacer: {itemName: TABLE}}"));
  TapInteract();
  RunSeconds(2.1);
  EXPECT_LT(Distance(Collect(cover).Object().Position(), plate.Object().Position()), 0.3f);
  EXPECT_FALSE(cover.IsCarried());
}

TEST_F(PlacerTest, OnlyAPlaceholderIsAdopted) {
  auto& table = *Add("{from: placers/placer, with: {as: ItemPlacer, takes: SALT}}").Get<ItemPlacer>();
  SceneObject& neighbour = Add("{from: placers/placer, with: {as: ItemPlacer, takes: PIN}}");
  // Two ordinary placers half a unit apart must leave each other alone. Only the placeholder
  // further down gives itself up.
  neighbour.SetPosition(table.Object().Position() + kRight * 0.5f);
  RunFrames(3);
  EXPECT_TRUE(table.Object().IsActive() && neighbour.IsActive());

  SceneObject& placeholder =
      Add("{from: placers/placeholder, with: {as: ItemPlacer}, ItemPlacer: {dependencyItems: SAW}}");
  placeholder.SetPosition(table.Object().Position());
  RunFrames(3);
  EXPECT_FALSE(placeholder.IsActive());
  // The table's own SALT is replaced by the list of the placeholder, not added to it.
  EXPECT_THAT(table.dependencyItems, testing::ElementsAre(ItemName::SAW));
}

TEST_F(PlacerTest, ContentThatCannotWorkIsRefusedWithItsLine) {
  // Each pair holds content with one mistake and a part of the message that must name it.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{ItemPlacer: {objectsToEnable: [., .], objectsEnableTime: 1}}", "1 delays for 2 objects"},
      {"{LevelBasedItemPlacer: {restricteditems: WATER}}", "needs a levelFailPoint"},
      {"{ItemCollection: {itemName: PIANO}}", "no look-alike for PIANO"},
      {"{LevelData: {PlayerStartPosition: ., NeighbourStartPosition: ., windowsToLock: [{windowIndex: 99}]}}",
       "windowsToLock names index 99"}};
  for (const auto& [yaml, problem] : cases) {
    EXPECT_THAT([&text = yaml] { Build(text); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                     testing::HasSubstr("test.yaml:1"), testing::HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace fm

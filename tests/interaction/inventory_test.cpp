/*
 * Tests carrying items: how they fill the four tray slots, which slot is selected after a drop,
 * what goes back to the stock, and how a released item flies and lands. A test collects items or
 * draws them from the stock, lets go of them through the player's hands and runs the clock. It
 * then reads the tray, the inventory or the item itself.
 */
#include "characters/player/player_controller.h"
#include "core/hud/hud.h"
#include "core/state/preference_manager.h"
#include "interaction/inventory/inventory_list.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/items/trap_placement.h"
#include "interaction_test.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/button.h"

namespace fm {
namespace {

using testing::ElementsAre;
using InventoryTest = InteractionTest;

TEST_F(InventoryTest, AFullTrayGivesWayEvenWhenTheHandHoldsSomethingElse) {
  // These three keep slots 0 to 2. The hammer ends up in slot 3, while glue and ladder are both
  // active objects again and have no slot.
  for (const char* name : {"salt", "saw", "pin"}) Collect(AddItem(name));
  const ItemCollection& glue = Collect(AddItem("glue"));
  const ItemCollection& ladder = Collect(AddItem("ladder"));
  const ItemCollection& hammer = Collect(AddItem("hammer"));

  EXPECT_THAT(TrayPictures(), ElementsAre("items/salt", "items/saw", "items/pin", "items/hammer"));
  EXPECT_EQ(Inventory().GetItemAtIndex(3), &hammer);
  EXPECT_TRUE(glue.Object().IsActive());
  EXPECT_TRUE(ladder.Object().IsActive());
}

// The selection moves a slot down with each drop, and a hand-only item then makes room at the slot below.
TEST_F(InventoryTest, ADropMovesTheSelectionOneSlotDown) {
  for (const char* name : {"salt", "saw", "pin"}) Collect(AddItem(name));
  ASSERT_EQ(Inventory().selectedItemIndex, 2);
  // The third item leaves slot 2 selected. The drops then give 1, 0 and 0 again, so the selection
  // stops at the first slot instead of going below it.
  for (const int left : {1, 0, 0}) {
    Surroundings::Hands().DropCurrentItem(true, 0);
    EXPECT_EQ(Inventory().selectedItemIndex, left);
    EXPECT_FALSE(Surroundings::Hud().dropItemBtn->usable);
    // After a drop the drop button is not usable; selecting the slot puts its item in hand for the
    // next round.
    Inventory().SelectItem(left);
  }
}

TEST_F(InventoryTest, ASelectionDuringTheSwingStaysInHand) {
  const ItemCollection& salt = Collect(AddItem("salt"));
  const ItemCollection& saw = Collect(AddItem("saw"));
  Surroundings::Hands().ThrowCurrentItem();
  // The throw of the saw is still under way here. When it ends, it must release the saw and leave
  // the salt in hand.
  Inventory().SelectItem(0);
  RunSeconds(0.3);

  EXPECT_TRUE(saw.IsItemInThrowState());
  EXPECT_EQ(Inventory().currentItem.Get(), &salt);
  EXPECT_TRUE(Surroundings::Hands().HasItemInHand(ItemName::SALT));
  EXPECT_THAT(TrayPictures(), ElementsAre("items/salt", "", "", ""));
}

TEST_F(InventoryTest, ASecondTapDuringTheFlightTakesNoSecondSlot) {
  ItemCollection& salt = AddItem("salt");
  salt.OnInteraction();
  // Collect taps the same item again at once, before the clock has moved, and only then waits for
  // the flight.
  Collect(salt);
  EXPECT_THAT(TrayPictures(), ElementsAre("items/salt", "", "", ""));
}

TEST_F(InventoryTest, WhatIsLeftOfTheStockReturnsOnce) {
  // Three drawn from 5 leave 2 in the stock. One of the three is dropped, so the end of the level
  // returns the other two, which makes 4. The second call must add nothing.
  PreferenceManager::SetItemCountInStock(ItemName::PIN, 5);
  for (int i = 0; i < 3; ++i) Inventory().GetItemFromStock(ItemName::PIN);
  Surroundings::Hands().DropCurrentItem(true, 0);
  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::PIN), 2);
  Inventory().CheckForPersistentItemsOnLevelEnd();
  Inventory().CheckForPersistentItemsOnLevelEnd();
  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::PIN), 4);
}

TEST_F(InventoryTest, ATrapIsNeverArmedWhileItIsCarried) {
  Inventory().GetItemFromStock(ItemName::BEAR_TRAP);
  auto& trap = dynamic_cast<TrapPlacement&>(*Inventory().currentItem);
  EXPECT_FALSE(trap.CanDamage);

  Surroundings::Hands().DropCurrentItem(false, 0);
  RunSeconds(0.4);
  // Collect runs for 1.1 seconds, as long as the wait that arms the trap further down, so arming
  // left over from the first drop would show in the check after it.
  Collect(trap);
  EXPECT_FALSE(trap.CanDamage);

  Surroundings::Hands().DropCurrentItem(false, 0);
  RunSeconds(1.1);
  EXPECT_TRUE(trap.CanDamage);
  EXPECT_TRUE(trap.MordraDetection->IsActive());

  // What he hears of it is his own hurt.
  RunSeconds(1);
  trap.MarkBearTrapUsed();
  RunFrames(1);
  EXPECT_FALSE(trap.CanDamage || trap.isInteractable || trap._audioSource->IsPlaying());
}

TEST_F(InventoryTest, AThrowIsAsFastAtAnyFrameRate) {
  for (const double frameTime : {1.0 / 20, 1.0 / 144}) {
    const ItemCollection& apple = Collect(AddItem("fruit"));
    // This frame sets the frame time that the throw sees. If the speed depended on it, the two
    // rounds would differ by a factor of about 7 (144 / 20).
    RunFrames(1, frameTime);
    Surroundings::Hands().DropCurrentItem(false, 0);
    EXPECT_NEAR(Length(apple.Object().Get<RigidBody>()->velocity), 6.67f, 0.01f);
  }
}

TEST_F(InventoryTest, AThrownCakeSpoilsAndLeavesBehindWhatItsListsSay) {
  // The cake is destroyed during the test, so it is held by a Ref, which then reads as false.
  // Crumbs has to be unparented to outlive it.
  const Ref<ItemCollection> cake = &Collect(AddItem("cake", R"(with: {as: ActionOnObjectThrow},
      children: [{name: Crumbs, active: false}], ActionOnObjectThrow:
      {objectsToEnableOnThrow: Crumbs, objectsEnableTimeOnThrow: 0.5, UnparentEnableObjectOnThrow: true})"));
  Surroundings::Hands().DropCurrentItem(false, 0);
  RunSeconds(1.1);
  EXPECT_TRUE(cake->perishedMesh->IsActive());
  RunSeconds(2);
  EXPECT_FALSE(cake);
  EXPECT_TRUE(Named("Crumbs").IsActive());
}

// The player stands with his nose against the wall between the hall and the lounge.
TEST_F(InventoryTest, EveryItemThrownAtAWallComesToRestOnThisSideOfIt) {
  constexpr float kWall = -3.35f;
  SceneObject& player = Surroundings::Player().Object();
  for (const InventoryItem& entry : InventoryList::instance->inventoryItems) {
    if (!entry.itemPrefab || entry.itemName == ItemName::GLOVES) continue;
    SCOPED_TRACE(entry.inventoryName);
    // He stands 0.32 in front of the wall. A yaw of 270 faces it squarely, and the random yaw
    // strays up to 35 degrees to either side.
    player.SetPose({{kWall + 0.32f, 0, 3.1f}, FromEuler({0, Random().Float(235, 305), 0})});
    Inventory().GetItemFromStock(entry.itemName);
    EXPECT_TRUE(Surroundings::Hands().HasItemInHand(entry.itemName));
    const Ref<ItemCollection> item = Inventory().currentItem;
    Surroundings::Hands().DropCurrentItem(true, 0);
    // 42 frames of 0.05 make 2.1 seconds, just past the two seconds after which an item still in
    // the air is put down.
    RunFrames(42, 0.05);

    const Bounds bounds = item->objectCollider->WorldBounds();
    EXPECT_GT(bounds.least.x, kWall - 0.08f);
    EXPECT_GT(bounds.least.y, -0.08f);
    EXPECT_LT(bounds.least.y, 1.2f);  // some land on the back of the sofa
    // Removed at once, so that it does not lie in the way of the next item.
    item->Object().DestroyNow();
  }
}

TEST_F(InventoryTest, AnItemThatIsStillInTheAirAfterTwoSecondsIsPutDown) {
  const ItemCollection& apple = Collect(AddItem("fruit"));
  Surroundings::Hands().DropCurrentItem(false, 0);
  // With a gravity of 9.81, rising at 12 takes the apple up and back in about 2.4 seconds, so it
  // would still be in the air at the check.
  apple.Object().Get<RigidBody>()->velocity = {0, 12, 0};
  RunSeconds(2.1);
  EXPECT_NEAR(apple.objectCollider->WorldBounds().least.y, 0, 0.1f);
}

}  // namespace
}  // namespace fm

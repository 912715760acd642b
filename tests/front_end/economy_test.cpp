/*
 * Tests what a player earns, spends and uses up: prop rewards, the fortune wheel, energy,
 * purchases, coin popups and the reminders sent while away. A test prepares the stored profile or
 * the calendar, builds a menu or enters a level, runs the game for a while and reads the result
 * from the profile, the screen or a component. Order matters for energy, whose manager works out
 * the time away when it starts, so the clock and the stored values must be in place before it is
 * built.
 */
#include "core/level_test.h"
#include "front_end/energy/energy_manager.h"
#include "front_end/energy/energy_meter.h"
#include "front_end/energy/player_energy_handler.h"
#include "front_end/rewards/global_inventory.h"
#include "front_end/rewards/reward_item.h"
#include "front_end/stock/inventory_menu_cell.h"
#include "front_end/store/store_menu.h"
#include "front_end/wheel/fortune_wheel.h"
#include "front_end/wheel/fortune_wheel_parts.h"
#include "front_end/wheel/prize_display.h"
#include "interaction/inventory/inventory_manager.h"
#include "platform/platform.h"
#include "platform/services/reminders.h"
#include "platform/storage/json.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

namespace fm {

namespace {

using EconomyTest = LevelTest;

// The parsed time is used without a check, so the text must be a date that DateTime can read.
void SetClock(const char* time) { Calendar().Set(*DateTime::Parse(time)); }

TEST_F(EconomyTest, PropRewardsGoIntoTheStoredRecordWhichKeepsItsPrices) {
  Stored().SetText("TeaserProgress", R"([{"price":7,"Name":"Egg","quantity":1,"index":0}])");
  Build("from: app/rewards");
  GlobalInventory::MergeRewardInInventory({RewardItemNames::Egg, 2, {}});
  GlobalInventory::MergeRewardInInventory({RewardItemNames::Rat, 5, {}});
  const std::vector<ObjectInfo> props = TeaserProgress::Load();
  // The fields are name, index, quantity and price: 1 stored egg and 2 merged make 3, and the
  // stored price of 7 stays.
  EXPECT_EQ(props.at(0), (ObjectInfo{"Egg", 0, 3, 7}));
  // What the list lacked comes from a new player's, gift and all.
  const ObjectInfo& rats = props.at(7);
  EXPECT_EQ(rats.Name, "Rat");
  EXPECT_EQ(rats.quantity, Scenes().Find<GlobalInventory>()->Objects.at(7).quantity + 5);
}

// The day's gift moves the calendar on whatever the record holds, so the gift must land even where it cannot be read.
TEST_F(EconomyTest, APropGiftWithNoReadableRecordGoesIntoANewPlayersList) {
  Build("from: app/rewards");
  // Read while nothing is stored, so this is the list that a new player gets, and the yardstick
  // for every round below.
  const std::vector<ObjectInfo> fresh = TeaserProgress::Load();
  ASSERT_EQ(fresh.at(0).Name, "Egg");
  // Breaks off inside the second entry, while the first one is whole and can still be read.
  const std::string cutShort = R"([{"Name":"Egg","index":0,"quantity":9,"price":7},{"Name":"Ca)";
  // Matches keys by their beginning, so that several texts set aside under different keys are all
  // found.
  const auto setAside = [] {
    std::vector<std::string> texts;
    for (const auto& [key, value] : Stored().All()) {
      if (key.starts_with(TeaserProgress::kSetAsideKey)) texts.push_back(std::get<std::string>(value));
    }
    return texts;
  };
  // Each row pairs a stored text with the eggs it must count for before the gift. Of the text cut
  // short, the whole first entry survives, so 9 + 2 = 11 eggs; text that cannot be read at all
  // counts as a new player's list.
  for (const auto& [stored, eggs] : std::vector<std::pair<std::string, int>>{
           {"", fresh[0].quantity}, {"nonsense", fresh[0].quantity}, {cutShort, 9}}) {
    SCOPED_TRACE(stored);
    Stored().SetText("TeaserProgress", stored);
    GlobalInventory::MergeRewardInInventory({RewardItemNames::Egg, 2, {}});
    const std::vector<ObjectInfo> props = TeaserProgress::Load();
    ASSERT_EQ(props.size(), fresh.size());
    EXPECT_EQ(props[0].quantity, eggs + 2);
    // In the round with the text cut short, this entry was the one lost, and it must be filled in
    // from the new player's list.
    EXPECT_EQ(props[1], fresh[1]);
  }
  // Each kept apart, the second beside the first.
  EXPECT_THAT(setAside(), testing::ElementsAre("nonsense", cutShort));
}

TEST_F(EconomyTest, ANewPlayersRecordHasAPlaceForEveryPropReward) {
  Build("from: app/rewards");
  const std::vector<ObjectInfo> props = TeaserProgress::Load();
  for (const RewardItemNames reward : EnumValues<RewardItemNames>()) {
    // The order of the enum decides: values from Egg on are props and need exactly one entry in
    // the record, while those before it must have none. A new value has to be put on the right
    // side of Egg.
    const int places = reward >= RewardItemNames::Egg ? 1 : 0;
    EXPECT_EQ(std::ranges::count(props, NameOf(reward), &ObjectInfo::Name), places) << NameOf(reward);
  }
}

TEST_F(EconomyTest, TheWheelStopsWithThePaidSlotUnderItsNeedleAndIgnoresImpatience) {
  Build("from: app/survivors");
  FortuneWheel& wheel = *Build("from: rewards/wheel").Get<FortuneWheel>();
  wheel.ShowFortuneWheel();
  for (int slot = 1; slot <= 8; ++slot) {
    // The n-th spin ever draws from list n.
    wheel.wheelSpinProbability.at(slot).indexesForResults = {slot};
    // The button is pressed again every second for 17 seconds. Presses while the wheel turns must
    // neither start it again nor change the slot it was given.
    for (int second = 0; second < 17; ++second) {
      wheel.Spin();
      RunSeconds(1);
    }
    ASSERT_EQ(wheel.index, slot);
    const Vec2 prize = ScreenPositionOf(wheel.fortuneWheelSlots[slot - 1]->rewardThumbnail->Object());
    // The prize must line up with the needle across the screen, and the next check wants it above
    // the wheel's middle. The first alone would also accept the slot at the opposite end.
    EXPECT_NEAR(prize.x, ScreenPositionOf(Named("Needle")).x, 1);
    EXPECT_GT(prize.y, ScreenPositionOf(*wheel.fortuneWheel).y);
    wheel.ClaimReward();
  }
  // All eight slots have been claimed once by now, and the coins among their prizes add up to
  // this.
  EXPECT_EQ(Stored().GetInt("CURRENTBALANCE"), 50 + 100 + 250);
}

TEST_F(EconomyTest, WhileTheWheelTurnsThePrizeShowsTheSlotPastTheNeedle) {
  Build("from: app/survivors");
  FortuneWheel& wheel = *Build("from: rewards/wheel").Get<FortuneWheel>();
  wheel.ShowFortuneWheel();
  // Only the flag is set and the angle is put in by hand, so the display is checked apart from the
  // wheel's own motion.
  wheel.isWheelSpinning = true;
  // Each slot is 45 degrees wide, and its picture shows from 15 degrees past its edge.
  for (const auto& [degrees, slot] :
       std::vector<std::pair<float, int>>{{10, 0}, {50, 0}, {70, 7}, {100, 7}, {110, 6}, {350, 1}}) {
    // At 50 degrees the wheel is 5 past the edge at 45, which is less than 15, so slot 0 still
    // shows. At 70 it is 25 past and slot 7 shows. At 110 it is 20 past the edge at 90, which
    // gives slot 6: the slots run backwards as the angle grows.
    wheel.fortuneWheel->SetLocalEuler({0, 0, degrees});
    RunFrames(2);
    EXPECT_EQ(wheel.prize->rewardThumbnail->picture, wheel.rewards[slot].rewardThumbnail) << degrees;
  }
}

TEST_F(EconomyTest, RemindersAreScheduledOnceAndCancelledOnReturn) {
  const auto pending = [] { return Json::Parse(Stored().GetText(ProfileReminders::kKey)); };
  Build("LocalNotificationManager: {}");
  SetClock("2026-01-05T08:30:00");
  engine->SetPaused(true);
  // A second pause without a return in between must not add a second set: 14 reminders, not 28.
  engine->SetPaused(true);
  const Json early = pending();
  ASSERT_EQ(early.Items().size(), 14);
  // At 08:30 that day's 09:00 is still ahead, so the first reminder is due the same morning. The
  // last one falls exactly a week after the pause.
  EXPECT_EQ(early.Items()[0]["due"].AsText(), "2026-01-05T09:00:00");
  EXPECT_EQ(early.Items()[1]["due"].AsText(), "2026-01-07T09:00:00");
  EXPECT_EQ(early.Items()[13]["due"].AsText(), "2026-01-12T08:30:00");

  SetClock("2026-01-05T10:00:00");
  engine->SetPaused(true);
  const Json late = pending();
  // At 10:00 that day's 09:00 has gone by, which leaves 14 - 1 = 13. The earlier set was replaced,
  // or there would be more.
  EXPECT_EQ(late.Items().size(), 13);
  engine->SetPaused(false);
  EXPECT_EQ(pending().Dump(), "[]");
}

TEST_F(EconomyTest, TimeAwayRefillsAndAnUnreadableDateSkipsOnlyThat) {
  // From 07:30 to 08:00 is 30 minutes, and 10 + 30 = 40, a point a minute. A closing time that
  // cannot be read adds nothing, so the energy stays at 10.
  for (const auto& [closed, energy] : {std::pair{"2026-01-05 07:30:00", 40.0f}, {"nonsense", 10.0f}}) {
    SetClock("2026-01-05T08:00:00");
    Stored().SetFloat("playerenergy", 10);
    Stored().SetText("lastGameCloseTime", closed);
    SceneObject& manager = Build("EnergyManager: {}");
    EXPECT_EQ(EnergyManager::Instance->Energy(), energy);
    // Just over a minute, so one more point must arrive in both rows: the unreadable date costs
    // the refill for the time away and not the running one.
    RunSeconds(61.5);
    EXPECT_EQ(EnergyManager::Instance->Energy(), energy + 1);
    // Destroyed at once, so that the next round builds a manager of its own that reads the new
    // values.
    manager.DestroyNow();
  }
}

TEST_F(EconomyTest, EnergyDoesNotDrainAndALowPlayerDrinksFromTheStock) {
  PreferenceManager::SetIsEnergyTutorialPlayed(true);
  PreferenceManager::SetItemCountInStock(ItemName::ENERGY_DRINK, 1);
  Enter();
  EnergyManager& energy = *EnergyManager::Instance;
  // A long jump must cost nothing: the energy is still 100 below.
  Scenes().Find<PlayerEnergyHandler>()->ConsumeLongJumpEnergy();
  EXPECT_EQ(energy.Energy(), 100);

  Hud().energyPanel->SetActive(true);
  energy.SetEnergy(14);
  // At 14 the player is low enough to drink by himself: the one drink in stock brings 30 points,
  // 14 + 30 = 44, and the stock falls to 0.
  RunSeconds(1);
  EXPECT_EQ(energy.Energy(), 44);
  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK), 0);
  const EnergyMeter& meter = *Hud().hudEnergyMeter;
  const auto isFilled = [&](const Ref<Image>& cell) { return cell->picture == meter.filledSprite; };
  // Cells are told apart by their picture, and an energy of 44 must fill four of them.
  EXPECT_EQ(std::ranges::count_if(meter.energyBarElements, isFilled), 4);

  // The stock is empty now, so nothing lifts the energy again. Going from 14 to 13 must not log
  // the drained event a second time.
  for (const float left : {14.0f, 13.0f}) {
    energy.SetEnergy(left);
    RunSeconds(1);
  }
  EXPECT_EQ(CountEvents("Gameplay:PlayerEnergy:FullyDrain"), 1);
}

TEST_F(EconomyTest, APurchaseForUseLeavesTheStockAsItWas) {
  PreferenceManager::SetCurrentBalance(80);
  PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 3);
  Enter();
  // Takes all 80 coins and puts the crowbar into the inventory's first place, while the 3 in stock
  // stay untouched.
  StoreMenu::Instance->PurchaseItemForUsage(ItemName::CROWBAR);
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 0);
  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 3);
  EXPECT_NE(Hub().inventoryManager->GetItemAtIndex(0), nullptr);
}

TEST_F(EconomyTest, TheBackpackSlowsTheGameUntilItIsClosedOrTheLevelEnds) {
  Enter();
  Named("Stock").SetActive(true);
  RunFrames(2);
  EXPECT_EQ(Clock().Scale(), 0.2f);
  // Winning closes the backpack without a press on its button, and the scale must still return to
  // 1, or the game would go on slowed down.
  Hud().ShowLevelWin();
  EXPECT_FALSE(Named("Stock").IsActive());
  EXPECT_EQ(Clock().Scale(), 1);
}

TEST_F(EconomyTest, AMatchsPopupGivesItsCoinsOnceAndThenTellsThatNoVideoIsReady) {
  Build("{Canvas: {}, children: [{from: store/free_coins_popup, active: true}]}");
  RunFrames(2);
  // The first tap pays 50 coins. The second finds no video ready, so the balance stays at 50 and
  // the notice appears. Six seconds after each tap are enough for a reel to end.
  for (int tap = 0; tap < 2; ++tap) {
    Named("FreeCoinsPopup").Send("OnShowVideoPressed");
    RunSeconds(6);
  }
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 50);
  EXPECT_TRUE(PreferenceManager::getFreeCoinsReceived());
  EXPECT_TRUE(Named("NoCoinsVideo").IsActive());
}

TEST_F(EconomyTest, ASupplyCellShowsTheTablesNameForItsCatalogueLabel) {
  Build("from: app/survivors");
  Build("{Canvas: {}, children: [{from: stock/item_store, active: true}]}");
  RunFrames(2);
  for (const auto& [cell, name] : std::vector<std::pair<std::string, std::string>>{
           {"ENERGY_DRINK", "能量饮料"}, {"CUTTER", "钳子"}, {"HAMMER", "锤子"}, {"LOCKPICK", "能量"}}) {
    EXPECT_EQ(Named(cell + "_Cell").Get<InventoryMenuCell>()->itemName->text, name) << cell;
  }
}

}  // namespace

}  // namespace fm

/*
 * Checks that a lesson about the backpack leaves only the cell being taught within reach. A test
 * builds a tutorials handler from a short list of lessons, starts the first one, opens the
 * backpack through its button and then asks the interface which cells a finger could hit. Taps go
 * through the same reachability check, so a button that the lesson covers makes the test fail.
 */
#include "core/level_test.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "front_end/stock/gameplay_stock_inventory_cell.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/rect.h"

namespace fm {
namespace {

/// Level 5's backpack: the energy drink, the lock pick, and seven more.
class BackpackTutorialTest : public LevelTest {
 protected:
  void SetUp() override {
    Constant::CurrLevel = 5;
    PreferenceManager::SetTutorialLevelPlayed(4);  // the plain variation, with no lesson of its own
    Enter();
  }

  void Teach(const char* tutorials) {
    // NONE as the starting tutorial keeps every lesson waiting until the test starts one itself.
    Build(std::string("{name: Lesson, TutorialsHandler: {startingTutorial: NONE, tutorials: ") + tutorials + "}}");
    RunFrames(1);
  }

  static void Tap(const char* path) {
    Button& button = *Named(path).GetInChildren<Button>();
    // ASSERT returns from this helper only: after an unreachable button the press is left out, the
    // test is marked as failed and its remaining lines still run.
    ASSERT_TRUE(Ui().CanReach(button)) << path;
    button.Release(true);
  }

  /// The cells on show whose middle a finger can reach, in the shelf's order.
  static std::vector<std::string> OpenCells() {
    std::vector<std::string> open;
    const Element* blocker = Hub().stockInventory->accessBlocker->Get<Image>();
    const ScreenBox shelf = BoxOf(Named("Stock/Shelf"));
    for (const GameplayStockInventoryCell* cell : Named("Stock").GetAllInChildren<GameplayStockInventoryCell>()) {
      const Vec2 middle = ScreenPositionOf(cell->Object());
      // Both conditions are needed. A cell scrolled out of the shelf has its middle outside the
      // shelf's own box, which is why the point is converted from screen coordinates first, and a
      // covered cell is still in the box but gives the blocker as the element hit.
      if (shelf.Own().Contains(shelf.FromScreen(middle)) && Ui().ElementAt(middle) != blocker) {
        open.push_back(cell->Object().Name());
      }
    }
    return open;
  }
};

TEST_F(BackpackTutorialTest, TheLockPicksLessonLeavesOnlyItsCellOpenUntilThePickIsTaken) {
  // With no coins at all, the tap on Buy below must still lead on to the equip lesson, so the
  // lesson's pick cannot depend on the balance.
  PreferenceManager::SetCurrentBalance(0);
  Teach(R"([{tutorialType: DOOR_LOCK_TUTORIAL, hudElementsToShow: [INVENTORY_TRAY, STORE_BUTTON]},
            {tutorialType: ITEM_PURCHASE_TUTORIAL}, {tutorialType: ITEM_EQUIP_TUTORIAL},
            {tutorialType: USE_ITEM_TUTORIIAL}])");
  TutorialsHandler::instance->StartTutorial(TutorialType::DOOR_LOCK_TUTORIAL);
  RunFrames(2);
  Tap("BackpackButton");
  RunSeconds(0.5);
  const std::vector<std::string> onlyThePick = {"LOCKPICK_Cell"};
  EXPECT_EQ(OpenCells(), onlyThePick);
  // An ordinary cell as a counterexample: out of reach during the lesson, and checked again at the
  // end, when it must be reachable.
  EXPECT_FALSE(Ui().CanReach(*Named("PIN_Cell/Buy").Get<Button>()));
  EXPECT_FALSE(Hub().stockInventory->closeStoreBtn->IsActive());

  Tap("LOCKPICK_Cell/Buy");
  RunFrames(2);
  EXPECT_TRUE(TutorialsHandler::instance->CurrentTutorialIs(TutorialType::ITEM_EQUIP_TUTORIAL));
  EXPECT_EQ(OpenCells(), onlyThePick);

  // The same button now equips what it sold a moment ago. The lesson moves on, and the backpack
  // closes by itself.
  Tap("LOCKPICK_Cell/Buy");
  RunFrames(2);
  EXPECT_TRUE(TutorialsHandler::instance->CurrentTutorialIs(TutorialType::USE_ITEM_TUTORIIAL));
  EXPECT_FALSE(Named("Stock").IsActive());
  // Opened again by hand to see that the cover went away with the lesson. Six of the level's nine
  // cells have their middle inside the shelf; the others are scrolled out of view.
  Named("Stock").SetActive(true);
  RunFrames(2);
  EXPECT_EQ(OpenCells().size(), 6);
  EXPECT_TRUE(Ui().CanReach(*Named("PIN_Cell/Buy").Get<Button>()));
}

TEST_F(BackpackTutorialTest, TheEnergyLessonLeavesTheDrinksCellOpen) {
  Teach(R"([{tutorialType: ENERGY_TUTORIAL, hudElementsToShow: [INVENTORY_TRAY, STORE_BUTTON]},
            {tutorialType: STORE_TUTORIAL}])");
  TutorialsHandler::instance->StartTutorial(TutorialType::ENERGY_TUTORIAL);
  RunFrames(2);
  Tap("BackpackButton");
  RunSeconds(0.5);
  // Opening the backpack has already moved the energy lesson on to the store lesson, and it is
  // during this second one that the drink's cell must stay open.
  EXPECT_TRUE(TutorialsHandler::instance->CurrentTutorialIs(TutorialType::STORE_TUTORIAL));
  EXPECT_EQ(OpenCells(), std::vector<std::string>{"ENERGY_DRINK_Cell"});
}

}  // namespace
}  // namespace fm

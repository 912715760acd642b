/*
 * Checks what guides the player through a level: hints paid for with stars, the instruction line,
 * the tutorials and the arrows over things. The fixture enters a level on construction. OfferHints
 * then replaces the hints and opens the panel, and Reveal uncovers the next one and lets a second
 * pass. Stars, coins and stock live in PreferenceManager, outside the panel, so a test sets the
 * stars it needs before it opens the panel.
 */
#include <algorithm>

#include "characters/routine/way_point_movement.h"
#include "core/guidance/hint_blinking.h"
#include "core/guidance/hint_manager.h"
#include "core/guidance/hint_rows.h"
#include "core/guidance/instructions_manager.h"
#include "core/level/level_data.h"
#include "core/level/level_spawner.h"
#include "core/level_test.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/store/store_menu.h"
#include "interaction/inventory/inventory_list.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_collection.h"
#include "interaction/items/item_name.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

class Guidance : public LevelTest {
 protected:
  Guidance() { Enter(); }

  static HintManager& Hints() { return *Hub().hintManager; }

  /// Opens the panel on that many hints of a star each; the first offers a crowbar.
  static void OfferHints(int count) {
    // The count must be at least 1, since the first hint is changed below.
    Hint hint;
    hint.hint = "Look under the mat";
    hint.costToReveal = 1;
    std::vector<Hint> hints(count, hint);
    hints[0].hasBuyOption = true;
    Hints().ReplaceContextualHints({{hints}});
    Hints().ShowHintPanel();
  }

  void Reveal() {
    Hints().RevealHint();
    // Lets the reveal finish, as a tap made while one is under way is not taken.
    RunSeconds(1);
  }
};

TEST_F(Guidance, StarsAreChargedOnceAndOnlyForAHintThatIsShown) {
  const int rows = Hints().rows->Object().ChildCount();
  PreferenceManager::SetCurrentStarsBalance(20);
  OfferHints(rows + 1);
  // The second tap comes 10 frames after the first, during its reveal, so the two cost one star
  // together: 20 becomes 19.
  Hints().RevealHint();
  RunFrames(10);
  Reveal();
  EXPECT_EQ(PreferenceManager::CurrentStarsBalance(), 19);

  // There is one hint more than there are rows. With 3 rows, the taps here bring 19 to 18 and 17,
  // and the last finds no free row and costs nothing.
  for (int tap = 0; tap < rows; ++tap) Reveal();
  EXPECT_EQ(PreferenceManager::CurrentStarsBalance(), 20 - rows);
  EXPECT_FALSE(Hints().revealHintBtn->usable);
}

TEST_F(Guidance, TheUseButtonShowsOnlyForAnItemInStock) {
  PreferenceManager::SetCurrentStarsBalance(2);
  PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 1);
  OfferHints(2);
  Reveal();
  EXPECT_TRUE(Hints().instantUseBtn->IsActive());

  PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 0);
  // The panel is opened again so that it reads the changed stock.
  Hints().ShowHintPanel();
  EXPECT_FALSE(Hints().instantUseBtn->IsActive());
  EXPECT_TRUE(Hints().instantBuyBtn->IsActive());

  // Only the first hint offers an item, so revealing the second takes the buy button away.
  Reveal();
  EXPECT_FALSE(Hints().instantBuyBtn->IsActive());
}

TEST_F(Guidance, AHintsItemIsSoldForItsPriceAndNotForLess) {
  const int price = InventoryList::instance->GetItem(ItemName::CROWBAR)->price;
  PreferenceManager::SetCurrentStarsBalance(1);
  // One coin short: nothing is taken, the store opens on its tab for missing coins, and the hint
  // panel stays open behind it.
  PreferenceManager::SetCurrentBalance(price - 1);
  OfferHints(2);
  Reveal();
  Hints().BuyInstantItem();
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), price - 1);
  EXPECT_EQ(StoreMenu::Instance->storeOpenedTab, MenuTab::NOT_ENOUGH_COINS_MENU);
  EXPECT_TRUE(Hints().IsOpen());

  StoreMenu::Instance->HideStoreMenu();
  PreferenceManager::SetCurrentBalance(price);
  Hints().BuyInstantItem();
  RunFrames(2);
  EXPECT_EQ(PreferenceManager::GetCurrentBalance(), 0);
  EXPECT_FALSE(Hints().IsOpen());
  EXPECT_TRUE(Hud().JoyStick->IsActiveSelf() && Hub().IsInputAllowed);
  const ItemCollection* held = Hub().inventoryManager->GetItemAtIndex(0);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->itemName, ItemName::CROWBAR);
  // The crowbar went straight into the first inventory slot, so the stored count stays at 0.
  EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 0);
}

TEST_F(Guidance, TheHintButtonBlinksOnlyWhileTheStepHasAHintLeft) {
  Hub().wayPointMovement->ReduceCamera();  // the button is shown once the opening view has ended
  RunFrames(2);
  HintBlinking& blinking = *Hud().hintsBtn->Object().Get<HintBlinking>();
  ASSERT_TRUE(blinking.Object().IsActive());
  // A short wait between checks lets the blinking show up within the few seconds counted below.
  blinking.timetoWaitBeforeCheck = 1;
  const auto litFrames = [&](double seconds) {
    int lit = 0;
    // Simulated time runs at 60 frames a second, so 5 seconds are 300 frames; those showing the
    // second picture are counted.
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      RunFrames(1);
      lit += blinking.hintBtnImage->picture == blinking.hintSprite2;
    }
    return lit;
  };
  Hints().ReplaceContextualHints({});
  blinking.ResetHintBlinking();
  EXPECT_EQ(litFrames(5), 0);

  PreferenceManager::SetCurrentStarsBalance(1);
  OfferHints(1);
  // OfferHints leaves the panel open, and the blinking is looked for with it closed.
  Hints().HideHintPanel();
  blinking.ResetHintBlinking();
  EXPECT_GT(litFrames(4), 0);

  Hints().ShowHintPanel();
  Reveal();
  Hints().HideHintPanel();
  // The only hint is now revealed. Blinking is not reset this time, so it has to stop by itself
  // and leave the button at its full size.
  EXPECT_EQ(litFrames(15), 0);
  EXPECT_EQ(blinking.Object().LocalScale(), Vec3(1));
}

TEST_F(Guidance, StepsAreLoggedOnceAndKeptWithinTheList) {
  InstructionsManager& line = *Hud().instructionManager;
  line.SetInstructions({"first", "second", "last"});
  // Step 1 is shown twice but logged once. Step 9 is past the end of a list of three, so the last
  // line, index 2, is shown, while the event keeps the number 9.
  for (const int step : {1, 1, 9}) line.ShowNextInstruction(step);
  RunSeconds(1.1);
  EXPECT_EQ(CountEvents("GamePlay:Level1:Step1_Done"), 1);
  EXPECT_EQ(CountEvents("GamePlay:Level1:Step9_Done"), 1);
  EXPECT_EQ(line.instructionsText->text, "last");
  EXPECT_EQ(Constant::previousInstructionIndex, 1);

  Hub().canUpdateContext = false;
  line.ShowNextInstruction(0);
  // With updates barred, the call for step 0 changes nothing, and the count stays at the 2 that
  // step 9 was cut down to.
  EXPECT_EQ(Constant::InstructionsCount, 2);
}

// Level 1's trap: taking it shows step 1; dropping it shows step 0's own text again with no step event, and taking it
// again shows step 1 with its event once more. Only the first pair of an item counts.
TEST_F(Guidance, AnItemShowsItsFirstPairsStepAndItsDropTheStepBefore) {
  LevelData& level = *Hub().levelSpawner->currentLevelObject;
  InstructionsManager& line = *Hud().instructionManager;
  level.itemContextPairs = {{ItemName::MOUSETRAP, 1}, {ItemName::MOUSETRAP, 3}, {ItemName::NEWS_PAPER, 3}};
  line.SetInstructions({"find", "put", "take", "cover", "run"});
  line.ShowNextInstruction(0);
  const auto shown = [&] {
    // The line takes a moment to change, so its text is read only after 1.1 seconds.
    RunSeconds(1.1);
    return line.instructionsText->text;
  };
  const auto updates = [&] { return std::ranges::count(log, "Updating "); };

  level.UpdateContextByItem(ItemName::MOUSETRAP);
  EXPECT_EQ(shown(), "put");
  EXPECT_EQ(updates(), 1);
  level.ContextByItemDrop(ItemName::MOUSETRAP);
  EXPECT_EQ(shown(), "find");
  // The cake is in no pair, so neither taking nor dropping it may move the line or log an update.
  level.UpdateContextByItem(ItemName::CAKE);
  level.ContextByItemDrop(ItemName::CAKE);
  EXPECT_EQ(shown(), "find");
  EXPECT_EQ(updates(), 1);
  level.UpdateContextByItem(ItemName::MOUSETRAP);
  EXPECT_EQ(shown(), "put");
  EXPECT_EQ(CountEvents("GamePlay:Level1:Step1_Done"), 2);
  EXPECT_EQ(CountEvents("GamePlay:Level1:Step0_Done"), 0);

  // A trigger may take the line back, too.
  line.ShowNextInstruction(4);
  // No time passes between the two calls, so the later one decides the text, though the earlier
  // still counts as the previous step.
  line.ShowNextInstruction(2);
  EXPECT_EQ(shown(), "take");
  EXPECT_EQ(Constant::previousInstructionIndex, 4);
}

// Outside the hint tutorial a tutorial leaves the panel's star buttons as they are.
TEST_F(Guidance, OnlyTheHintTutorialHidesTheStarButtons) {
  Build(R"({name: Tutorial, TutorialsHandler: {tutorials: [
    {tutorialType: MOVEMENT_TUTORIAL}, {tutorialType: HINT_TUTORIAL}, {tutorialType: REVEAL_HINT_TUTORIAL}]}})");
  // One button is off and the other on, so a panel that set both alike would be noticed.
  Hints().freeStars->SetActive(false);
  Hints().buyStars->SetActive(true);
  Hints().ShowHintPanel();
  EXPECT_FALSE(Hints().freeStars->IsActiveSelf());
  EXPECT_TRUE(Hints().buyStars->IsActiveSelf());
  Hints().HideHintPanel();

  TutorialsHandler::instance->MoveOnTo(TutorialType::HINT_TUTORIAL);
  // Opening the panel is what the hint tutorial waits for: it hides the star buttons and moves on
  // to the reveal tutorial.
  Hints().ShowHintPanel();
  EXPECT_FALSE(Hints().buyStars->IsActiveSelf());
  EXPECT_TRUE(TutorialsHandler::instance->CurrentTutorialIs(TutorialType::REVEAL_HINT_TUTORIAL));
  Hints().HideHintPanel();

  TutorialsHandler::instance->CompleteCurrentTutorials();
  RunFrames(1);
  Hints().ShowHintPanel();
  // Both buttons are on now, even the free stars that were switched off by hand above.
  EXPECT_TRUE(Hints().freeStars->IsActiveSelf() && Hints().buyStars->IsActiveSelf());
}

TEST_F(Guidance, ATutorialRunsItsStepsInOrderAndGivesEverythingBack) {
  TutorialsHandler& tutorial = *Build(R"(
    name: Tutorial
    TutorialsHandler:
      tutorials:
        - {tutorialType: MOVEMENT_TUTORIAL, hudElementsToShow: JOYSTICK, startLog: First}
        - {tutorialType: MOVEMENT_TUTORIAL, hudElementsToShow: JUMP_BTN, startLog: Second}
  )")
                                    .Get<TutorialsHandler>();
  EXPECT_FALSE(Hud().jumpBtn->Object().IsActiveSelf());
  // The long countdown keeps the teacher from visiting during the tutorial; completing it puts the
  // usual time back.
  EXPECT_EQ(Hub().wayPointMovement->remainingTimeToMoveToPlayer, 20000);

  // Both steps have the same type, so this must move to the next entry of that type and not find
  // the current one again. Each step shows only its own part of the display.
  tutorial.MoveOnTo(TutorialType::MOVEMENT_TUTORIAL);
  EXPECT_EQ(CountEvents("First") + CountEvents("Second"), 2);
  EXPECT_TRUE(Hud().jumpBtn->Object().IsActiveSelf());
  EXPECT_FALSE(Hud().JoyStick->IsActiveSelf());

  tutorial.CompleteCurrentTutorials();
  EXPECT_FALSE(TutorialsHandler::instance);
  EXPECT_TRUE(Hud().JoyStick->IsActiveSelf() && Hub().IsInputAllowed);
  EXPECT_EQ(Hub().wayPointMovement->remainingTimeToMoveToPlayer, Hub().wayPointMovement->remainingTimeValue);
}

TEST_F(Guidance, TheTutorialsTurnEndsAlsoAcrossNorth) {
  SceneObject& pivot = *Hub().playerCam->Parent();
  // From 300 degrees the short way to north is 60 degrees up through 360, where the angle jumps to
  // 0; a turn that compared plain numbers might not end there.
  pivot.SetEuler({0, 300, 0});
  Scenes().Create("North").SetPosition(Hub().playerCam->Position() + kForward * 50.0f);
  Build("{name: Tutorial, TutorialsHandler: {tutorials: [{tutorialType: MOVEMENT_TUTORIAL, objectToLookAt: North}]}}");
  RunSeconds(2);
  EXPECT_LT(AngleBetween(pivot.Forward(), kForward), 1);

  // Once the turn is over, the pivot must stay where it is put; a turn still running would pull it
  // back to north.
  pivot.SetEuler({0, 90, 0});
  RunSeconds(0.5);
  EXPECT_NEAR(pivot.Euler().y, 90, 1);
}

TEST_F(Guidance, AnArrowKeepsOverTheTopOfTheSolidThingItPointsAt) {
  Build(R"({name: Shelf, children: [
    {name: Jar, position: [2, 1, 3], rotation: [0, 90, 0], children: [
      {BoxCollider: {center: [0.1, 0.2, 0], size: [0.1, 0.4, 0.1]}},
      {BoxCollider: {isTrigger: true, size: [2, 2, 2]}}]},
    {name: Mark, position: [0, 1, 0]},
    {name: JarArrow, from: levels/arrow, with: {over: Jar}},
    {name: MarkArrow, from: levels/arrow, with: {over: Mark}}]})");
  const SceneObject& arrow = Named("JarArrow");
  RunFrames(1);
  // The jar's quarter turn carries the box's centre from 0.1 along x to -0.1 along z, so z is 2.9.
  // The top is 1 + 0.2 + half of 0.4, which is 1.4. The trigger box reaches up to 2 and must be
  // left out.
  EXPECT_LT(glm::distance(arrow.Position(), Vec3(2, 1.4f, 2.9f)), 1e-4f);
  // Mark has no collider, so its arrow sits at its own position.
  EXPECT_LT(glm::distance(Named("MarkArrow").Position(), Vec3(0, 1, 0)), 1e-4f);

  Named("Jar").SetPosition({5, 0, 5});
  RunFrames(1);
  // The arrow follows a thing that moves: same offsets, with the jar's base now at 0.
  EXPECT_LT(glm::distance(arrow.Position(), Vec3(5, 0.4f, 4.9f)), 1e-4f);
}

// Seen from near, looking down at a thing, an arrow high over it hides behind the instruction line, and seems to point
// at what lies behind the thing.
TEST_F(Guidance, AnArrowOfAnySizeKeepsJustOverItsThing) {
  Build(R"({name: Table, children: [
    {name: Paper, BoxCollider: {size: [0.3, 0.02, 0.3]}},
    {name: Small, from: levels/arrow, with: {over: Paper, size: 0.35}},
    {name: Large, from: levels/arrow, with: {over: Paper, size: 1.2}}]})");
  for (const char* name : {"Small/Tip", "Large/Tip"}) {
    float lowest = 1;
    float highest = 0;
    // The tip moves up and down, so its lowest and highest points are gathered over 90 frames. The
    // 0.01 taken off is the paper's top, half its thickness of 0.02.
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames(1);
      lowest = std::min(lowest, Named(name).Position().y - 0.01f);
      highest = std::max(highest, Named(name).Position().y - 0.01f);
    }
    // Both sizes have to meet the same bounds, so the gap under the tip may not grow with the
    // arrow.
    EXPECT_GT(lowest, 0.01f) << name;
    EXPECT_LT(lowest, 0.06f) << name;
    EXPECT_LT(highest, 0.1f) << name;
  }
}

}  // namespace
}  // namespace fm

/*
 * Checks how a player task compares the items applied at a placer with the items it depends on,
 * and when it enters its name in the manager's shared list of finished tasks. The applied items
 * are built as scene objects and handed to the task, after which a test reads both the task's own
 * flag and that list.
 */
#include "core/level/player_task.h"

#include "interaction/items/item_collection.h"
#include "interaction/items/item_name.h"
#include "support/game_test.h"

namespace fm {
namespace {

class PlayerTasks : public GameTest {
 protected:
  // Done() reads through the manager's static Instance, so the manager is built before a test body
  // runs.
  PlayerTasks() { Build("{name: Tasks, PlayerTaskManager: {}}"); }

  /// The items applied at a placer so far.
  static std::vector<Ref<ItemCollection>> Applied(std::initializer_list<const char*> names) {
    std::vector<Ref<ItemCollection>> items;
    for (const char* name : names) {
      items.push_back(
          Build(fmt::format("{{name: {0}, ItemCollection: {{itemName: {0}}}}}", name)).Get<ItemCollection>());
    }
    return items;
  }

  static const std::vector<PlayerTaskName>& Done() { return PlayerTaskManager::Instance->task; }
};

TEST_F(PlayerTasks, ATaskIsDoneOnceAllItsItemsAreInPlaceInAnyOrder) {
  PlayerTask pizza{.taskName = PlayerTaskName::PUT_SPICES_IN_PIZZA,
                   .dependencyItems = {ItemName::SALT, ItemName::PEPPER}};
  const auto pepper = Applied({"PEPPER"});
  EXPECT_TRUE(pizza.CanApplyToTask(*pepper[0]));
  EXPECT_FALSE(pizza.CanApplyToTask(*Applied({"VINEGAR"})[0]));

  pizza.CheckForCompletion(pepper);
  EXPECT_FALSE(pizza.isCompleted);
  EXPECT_TRUE(Done().empty());

  const auto both = Applied({"PEPPER", "SALT"});
  pizza.CheckForCompletion(both);
  // A second call with the same items must not enter the task again: the list checked below holds
  // its name once.
  pizza.CheckForCompletion(both);
  EXPECT_TRUE(pizza.isCompleted);
  EXPECT_EQ(Done(), std::vector{PlayerTaskName::PUT_SPICES_IN_PIZZA});
}

TEST_F(PlayerTasks, AnItemNeededTwiceCountsOnceAndATaskNeedingNothingIsDoneAtOnce) {
  // One SALT satisfies both entries, so presence counts here and not quantity.
  PlayerTask cake{.taskName = PlayerTaskName::PERISH_CAKE, .dependencyItems = {ItemName::SALT, ItemName::SALT}};
  PlayerTask tv{.taskName = PlayerTaskName::TV_BREAK};
  cake.CheckForCompletion(Applied({"SALT"}));
  tv.CheckForCompletion({});
  EXPECT_TRUE(cake.isCompleted && tv.isCompleted);
  EXPECT_EQ(Done(), (std::vector{PlayerTaskName::PERISH_CAKE, PlayerTaskName::TV_BREAK}));
}

}  // namespace
}  // namespace fm

/*
 * Checks that what she has learned outlives the object that holds it, and that damaged stored text
 * is repaired entry by entry. Load builds a memory that knows two items and runs a frame so that
 * it reads the store; destroying it and reading the preferences shows what was kept.
 */
#include "characters/teacher/enemy_ai.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "support/game_test.h"

namespace fm {
namespace {

class MemoryTest : public GameTest {
 protected:
  EnemyAI& Load() {
    EnemyAI& memory = *Build("{name: Memory, EnemyAI: {itemsCanObserved: [GONG, VASE]}}").Get<EnemyAI>();
    RunFrames(1);
    return memory;
  }
};

TEST_F(MemoryTest, WhatSheLearnsIsStoredAndMakesHerHarder) {
  Constant::CurrLevel = 3;
  PreferenceManager::setLevelLockingIndex(7);
  EnemyAI& memory = Load();
  // The defaults are stored on loading, before she has learned a thing.
  EXPECT_EQ(PreferenceManager::GetTrackOfEnemyObservedItem(), R"({"GONG":100.0,"VASE":100.0})");
  EXPECT_TRUE(memory.ShouldEncounterWithObservedItem(ItemName::GONG));
  EXPECT_FALSE(memory.ShouldEncounterWithObservedItem(ItemName::SAW));
  for (int i = 0; i < 2; ++i) memory.SetProbabilityForObservedItems(ItemName::GONG);
  for (int i = 0; i < 5; ++i) memory.IncreaseLevelPlayIterations();
  memory.Object().DestroyNow();
  // Two visits take GONG from 100 to 75 and then to 56.25, while VASE is untouched.
  EXPECT_EQ(PreferenceManager::GetTrackOfEnemyObservedItem(), R"({"GONG":56.25,"VASE":100.0})");
  // Level 3 is the third entry, and its five plays are held at 3.
  EXPECT_EQ(PreferenceManager::GetTrackOfLevelPlayIterations(), "[0,0,3,0,0,0,0,0,0,0,0,0,0,0,0]");
  EXPECT_EQ(Load().enemyAI_Level, 3 + 3 + 2);
}

TEST_F(MemoryTest, DamagedEntriesFallBackOneByOne) {
  // Unreadable text gives the defaults throughout. Otherwise good entries stay: the misspelt VA5E
  // is dropped and VASE gets its default, and in the last row the 9 and the text each become 0
  // while the 1 keeps its place.
  const struct {
    const char *items, *plays, *itemsAfter, *playsAfter;
  } cases[] = {
      {"{oops", "oops", R"({"GONG":100.0,"VASE":100.0})", "[0,0,0,"},
      {R"({"GONG":75,"VA5E":10})", "[2]", R"({"GONG":75.0,"VASE":100.0})", "[2,0,0,"},
      {R"({"GONG":"x","VASE":50.0})", R"([9,"x",1])", R"({"GONG":100.0,"VASE":50.0})", "[0,0,1,"},
  };
  for (const auto& stored : cases) {
    PreferenceManager::SetTrackOfEnemyObservedItem(stored.items);
    PreferenceManager::SetTrackOfLevelPlayIterations(stored.plays);
    Load().Object().DestroyNow();
    EXPECT_EQ(PreferenceManager::GetTrackOfEnemyObservedItem(), stored.itemsAfter);
    EXPECT_EQ(PreferenceManager::GetTrackOfLevelPlayIterations(),
              stored.playsAfter + std::string("0,0,0,0,0,0,0,0,0,0,0,0]"));
  }
}

}  // namespace
}  // namespace fm

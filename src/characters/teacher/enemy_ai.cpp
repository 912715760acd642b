/*
 * Loads, adjusts and saves the teacher's memory, a chance for each item and a play count for each
 * level. Starting reads both records, repairs what is unusable and derives enemyAI_Level from the
 * counts. Changes during play touch only the lists in memory, and OnDisabled writes them back.
 */
#include "characters/teacher/enemy_ai.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "platform/platform.h"
#include "platform/storage/json.h"

namespace fm {
namespace {

constexpr float kFirstChance = 100;  // percent
constexpr float kChanceKept = 0.75f;
constexpr int kMostPlays = 3;

}  // namespace

REGISTER_COMPONENT(EnemyAI);

void EnemyAI::Describe(Type<EnemyAI>& type) {
  type.Field("itemsCanObserved", &EnemyAI::itemsCanObserved);
  type.Field("enemyAI_Level", &EnemyAI::enemyAI_Level);
  type.Field("levelPlayIterations", &EnemyAI::levelPlayIterations);
  // The level spawner reads the counts when it starts.
  type.Order(-500);
}

void EnemyAI::OnStarted() {
  FillEnemyObservedItemDetails();
  FillLevelPlayIterationsDetails();
  CalculateEnemyAiLevel();
}

void EnemyAI::OnDisabled() {
  // Saving now would replace the stored records with empty ones. After loading, the list has
  // kLevelCount entries, so empty is a sure sign.
  if (levelPlayIterations.empty()) return;  // never loaded
  StorePlayIterations();
  StoreObservedItems();
}

void EnemyAI::FillEnemyObservedItemDetails() {
  const Json stored = Json::Parse(PreferenceManager::GetTrackOfEnemyObservedItem());
  bool isWhole = stored.IsObject();
  for (const auto& [name, value] : stored.Members()) {
    const std::optional<ItemName> item = EnumFromName<ItemName>(name);
    const double chance = value.AsNumber().value_or(-1);
    // A value that is no number became -1 and fails here as well. One bad entry costs only its own
    // chance, which returns to 100, but it marks the record for repair below.
    const bool isSound = item && chance >= 0 && chance <= kFirstChance;
    if (item) ChanceOf(*item, isSound ? static_cast<float>(chance) : kFirstChance);
    isWhole = isWhole && isSound;
  }
  if (isWhole) return;
  // ChanceOf leaves a known item's chance alone, so this only adds the items that the record
  // lacked.
  for (const ItemName item : itemsCanObserved) ChanceOf(item, kFirstChance);
  StoreObservedItems();
}

void EnemyAI::FillLevelPlayIterationsDetails() {
  const Json stored = Json::Parse(PreferenceManager::GetTrackOfLevelPlayIterations());
  for (const Json& entry : stored.Items()) {
    const int plays = entry.AsInt().value_or(0);
    // A bad count becomes 0 and is not skipped, because the position in the list is the level. The
    // resize below then pads with zeros or cuts to 15.
    levelPlayIterations.push_back(plays >= 0 && plays <= kMostPlays ? plays : 0);
  }
  levelPlayIterations.resize(kLevelCount);
  if (!stored.IsArray()) StorePlayIterations();
}

void EnemyAI::CalculateEnemyAiLevel() {
  const int plays = CurrentPlayCount();
  if (plays < 0) return;
  // At level 4 with 2 plays and a locking index of 8 this gives 4 + 2 + 4 / 2 = 8. A level without
  // a count keeps the initial 1.
  enemyAI_Level = Constant::CurrLevel + plays + (PreferenceManager::getLevelLockingIndex() - Constant::CurrLevel) / 2;
}

int EnemyAI::CurrentPlayCount() const {
  const int index = Constant::CurrLevel - 1;
  return index >= 0 && index < std::ssize(levelPlayIterations) ? levelPlayIterations[index] : -1;
}

void EnemyAI::IncreaseLevelPlayIterations() {
  const int plays = CurrentPlayCount();
  if (plays >= 0 && plays < kMostPlays) ++levelPlayIterations[Constant::CurrLevel - 1];
}

float& EnemyAI::ChanceOf(ItemName item, float initial) {
  for (auto& [known, chance] : enemyObservedItems) {
    if (known == item) return chance;
  }
  // The reference points into the vector, so it holds only until the next item is added.
  return enemyObservedItems.emplace_back(item, initial).second;
}

bool EnemyAI::ShouldEncounterWithObservedItem(ItemName item) const {
  const auto draw = static_cast<float>(Random().Int(0, 100));
  // The chance must exceed the draw: 75 wins against 74 but not against 75, and 0 never wins.
  return std::ranges::any_of(enemyObservedItems,
                             [&](const auto& entry) { return entry.first == item && entry.second > draw; });
}

// Repeated calls take 100 to 75 and then 56.25. An unknown item is added at 0 and stays there, so
// she still never goes to it.
void EnemyAI::SetProbabilityForObservedItems(ItemName item) { ChanceOf(item, 0) *= kChanceKept; }

void EnemyAI::StoreObservedItems() const {
  Json::Object members;
  for (const auto& [item, chance] : enemyObservedItems) members.emplace_back(NameOf(item), double{chance});
  PreferenceManager::SetTrackOfEnemyObservedItem(Json(std::move(members)).Dump());
}

void EnemyAI::StorePlayIterations() const {
  const Json counts(Json::Array(levelPlayIterations.begin(), levelPlayIterations.end()));
  PreferenceManager::SetTrackOfLevelPlayIterations(counts.Dump());
}

}  // namespace fm

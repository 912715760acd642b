#include "support/quiet_house.h"

#include "core/level/level_spawner.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"

namespace fm {

void QuietHouse::Open() {
  CentralVariables::GAME_TYPE = gType::single;
  Constant::CurrLevel = 1;
  Scenes().LoadNow(Constant::SCENE::GAME_PLAY);
  Hub().levelSpawner->levelEp1 = {{.name = "Trial", .levels = {Template("levels/trials/quiet_house")}}};
  // The level would hand her its script, and she would take a task from it at once; a test hands its own below.
  Day().isDeactive = true;
  RunFrames(1);
  Day().isDeactive = false;
}

void QuietHouse::Hand(const std::vector<TaskName>& script) {
  std::vector<EnemyTasksInLevel> tasks;
  for (int number = 0; const TaskName task : script) tasks.push_back({task, ++number});
  Teacher().SetEnemyTasksForLevel(tasks);
}

bool QuietHouse::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (int frame = 0; !condition() && static_cast<float>(frame) < seconds * 60; ++frame) RunFrames(1);
  return condition();
}

bool QuietHouse::RunUntilShe(Enemy_States state, float seconds) {
  return RunUntil([state] { return State() == state; }, seconds);
}

void QuietHouse::StandBeforeHer(float metres) {
  Hub().player->SetPosition(HerPlace() + Day().body->Forward() * metres);
}

}  // namespace fm

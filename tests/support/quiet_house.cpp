#include "support/quiet_house.h"

#include "core/level/level_spawner.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"

namespace fm {

void QuietHouse::Begin(const std::vector<TaskName>& script) {
  CentralVariables::GAME_TYPE = gType::single;
  Constant::CurrLevel = 1;
  Scenes().LoadNow(Constant::SCENE::GAME_PLAY);
  Hub().levelSpawner->levelEp1 = {{.name = "Trial", .levels = {Template("levels/trials/quiet_house")}}};
  RunFrames(1);
  for (int number = 0; const TaskName task : script)
    Teacher().taskManager->specificTasksInLevel.push_back({task, ++number});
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

#pragma once

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/routine/task.h"
#include "characters/routine/task_manager.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "support/game_test.h"

namespace fm {

/// The real gameplay scene with an empty level: the teacher in the hall, the player out in the street.
class QuietHouse : public GameTest {
 protected:
  explicit QuietHouse(uint64_t seed = 1) : GameTest(seed) {}

  /// Loads the scene and runs its first frame, and hands her the script: she takes its first task at once.
  void Begin(const std::vector<TaskName>& script = {}) {
    Open();
    Hand(script);
  }
  /// Loads the scene and runs its first frame, in which the level is built, with her still waiting for a script.
  void Open();
  /// Hands her the script as a level does.
  static void Hand(const std::vector<TaskName>& script);
  /// False when the time ran out first.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60);
  bool RunUntilShe(Enemy_States state, float seconds = 60);
  /// Puts the player that far before her, in plain sight.
  static void StandBeforeHer(float metres);
  static void PutPlayerAt(std::string_view anchor) { Hub().player->SetPose(Named(anchor).GetPose()); }

  static GameManager& Hub() { return *GameManager::Instance; }
  static NeighbourController& Teacher() { return *Hub().neighbourController; }
  static WayPointMovement& Day() { return *Hub().wayPointMovement; }
  static MovementController& Movement() { return *Hub().playerController->movementController; }
  static Enemy_States State() { return Teacher().animationController->State(); }
  static Vec3 HerPlace() { return Hub().neighbor->Position(); }
};

}  // namespace fm

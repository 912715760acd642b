/*
 * Adds up how long each kind of trouble has lasted and throws once a limit is passed. Each check
 * measures the time since the one before and judges the screen first; the player and the teacher
 * are judged only while the player has control. A counter falls back to zero at a good sign, so
 * only unbroken trouble counts.
 */
#include "playtest/player/watchdog.h"

#include "characters/routine/task.h"
#include "characters/routine/task_manager.h"
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/platform.h"
#include "playtest/game/finder.h"
#include "playtest/player/walker.h"
#include "playtest/script/line.h"
#include "teaser/scene/teaser_mode_ui_controller.h"

namespace fm::playtest {
namespace {

// Seconds.
constexpr float kLongestWithoutControls = 45;  // a pay-off with its walk is shorter
constexpr float kLongestHeld = 300;            // chance finds the way out of any screen sooner
constexpr float kLongestAstray = 120;          // on furniture, or beyond a fence
constexpr float kLongestStill = 45;            // beyond her task's own time: a stun, a trap and a look around
// Metres.
constexpr float kBesideTheWays = 0.6f;
constexpr float kFarthestFromTheWays = 4;
constexpr float kSignOfLife = 0.3f;

// While a teaser controller exists, it alone decides; the thumbs and the play button count only
// without one.
bool IsFree() {
  if (const TeaserModeUIController* teaser = TeaserModeUIController::Instance) {
    return !teaser->IsPopupShown() && !TeaserModeUIController::isItemApplying && Clock().Scale() > 0;
  }
  return Thumbs::HaveControl() || FindUsableButton("MainMenu.OnPlayButtonPressed");
}

std::string Spell(Vec3 place) { return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", place.x, place.y, place.z); }

}  // namespace

void Watchdog::Check() {
  const auto passed = static_cast<float>(session_.Seconds() - std::exchange(checkedAt_, session_.Seconds()));
  CheckScreen(passed);
  // `checkedAt_` has already moved on, so a stretch without control neither adds to the two
  // counters below nor resets them.
  if (!Thumbs::HaveControl()) return;
  CheckPlayer(passed);
  CheckTeacher(passed);
}

void Watchdog::CheckScreen(float passed) {
  heldFor_ = IsFree() ? 0 : heldFor_ + passed;
  // A usable button stops this 45-second count, but not the 300-second one.
  withoutControlsFor_ = heldFor_ == 0 || !UsableButtons().empty() ? 0 : withoutControlsFor_ + passed;
  if (withoutControlsFor_ > kLongestWithoutControls) throw StepFailed("no usable control is left");
  if (heldFor_ > kLongestHeld) throw StepFailed("no control leads out of this screen");
}

void Watchdog::CheckPlayer(float passed) {
  astrayFor_ = Navigation().NearestPoint(PlayerFeet(), kBesideTheWays) ? 0 : astrayFor_ + passed;
  // Between 0.6 m and 4 m off the ways the player has 120 seconds to get back; beyond 4 m the
  // first check fails.
  if (astrayFor_ < kLongestAstray && Navigation().NearestPoint(PlayerFeet(), kFarthestFromTheWays)) return;
  throw StepFailed("the player has left the world, at " + Spell(PlayerFeet()));
}

void Watchdog::CheckTeacher(float passed) {
  const WayPointMovement* day = GameManager::Instance ? GameManager::Instance->wayPointMovement : nullptr;
  if (!day || !day->Object().IsActive()) return;
  const Vec3 place = day->Object().Position();
  const size_t tasks = day->taskManager ? day->taskManager->trackOfDoneTasks.size() : 0;
  stillFor_ += passed;
  // `herPlace_` moves only on a sign of life, so slow steps add up: at 0.1 m a check she counts as
  // moving by the fourth.
  if (Distance(place, herPlace_) > kSignOfLife || tasks != herTasks_) {
    herPlace_ = place;
    herTasks_ = tasks;
    stillFor_ = 0;
  }
  // A task of 20 seconds allows 65 seconds of stillness.
  const float taskTime = day->nextTask ? day->nextTask->timeForDoingTask : 0;
  if (stillFor_ > taskTime + kLongestStill) throw StepFailed("the teacher has stalled, at " + Spell(place));
}

}  // namespace fm::playtest

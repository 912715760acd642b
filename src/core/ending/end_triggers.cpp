/*
 * Turns physics contacts into the end of a level. Four of the volumes share Win, which does
 * nothing without a GameManager; Intruder goes to the HUD itself to fail the level. They differ in
 * whom they heed, the player or the teacher, and in whether the win comes at once or after a wait.
 */
#include "core/ending/end_triggers.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {
namespace {

void Win() {
  if (GameManager::Instance) GameManager::Instance->ShowLevelWin();
}

}  // namespace

REGISTER_COMPONENT(LevelWin);

void LevelWin::OnTriggerEntered(Collider& other) {
  if (!other.Object().HasTag(Constant::TAG::PLAYER)) return;
  Win();
  Object().SetActive(false);
}

REGISTER_COMPONENT(ShowLevelEnd);

void ShowLevelEnd::Describe(Type<ShowLevelEnd>& type) {
  type.Field("delay", &ShowLevelEnd::delay).AtLeast(0);
  type.Action("ShowEnd", &ShowLevelEnd::ShowEnd);
}

void ShowLevelEnd::ShowEnd() { Win(); }

// Walking out again does not call off the win, and a further entry schedules another.
void ShowLevelEnd::OnTriggerEntered(Collider& other) {
  if (other.Object().HasTag(Constant::TAG::ENEMY)) Schedule(&ShowLevelEnd::ShowEnd, delay);
}

REGISTER_COMPONENT(CheckPoint);

void CheckPoint::Describe(Type<CheckPoint>& type) { type.Field("flashCam", &CheckPoint::flashCam); }

void CheckPoint::OnTriggerEntered(Collider& other) {
  if (!other.Object().HasTag(Constant::TAG::PLAYER)) return;
  // Ends further entries, which would win again and schedule the camera anew.
  if (auto* zone = Object().Get<Collider>()) zone->SetEnabled(false);
  if (flashCam) Schedule(&CheckPoint::EnableCam, 1);
  Win();
}

REGISTER_COMPONENT(Finish);

void Finish::Describe(Type<Finish>& type) { type.Field("reached", &Finish::reached).Required(); }

// `reached` is read at entry and not again: if she enters at 10 s while it shows, the win comes at
// 15 s even when it was hidden at 12 s.
void Finish::OnTriggerEntered(Collider& other) {
  // She is known here by the name of the solid part of her, which no other figure carries.
  if (other.Object().Name() == "Neighbor" && reached->IsActiveSelf()) Start(End());
}

Routine Finish::End() {
  co_await Seconds(5);
  Win();
}

REGISTER_COMPONENT(Intruder);

void Intruder::OnCollision(const Collision& collision) {
  // What is solid of her lies below the object that carries her tag.
  const Ref<GameManager>& hub = GameManager::Instance;
  if (hub && hub->neighbor && collision.other.Object().IsInside(*hub->neighbor)) {
    hub->mhud->LevelFailed(1, LevelFailCase::PrankFailed);
  }
}

}  // namespace fm

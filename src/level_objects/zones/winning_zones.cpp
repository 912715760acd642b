#include "characters/triggers/teacher_trigger.h"
#include "core/game_manager.h"
#include "platform/input/touchable.h"
#include "platform/platform.h"

namespace fm {

namespace {

void WinAfter(float seconds) { GameManager::Instance->Schedule(&GameManager::ShowLevelWin, seconds); }

}  // namespace

/// Wins five seconds after the teacher has walked in.
class BlanketTrigger : public TeacherTrigger {
  void OnTeacherEntered(SceneObject& /*teacher*/) override { WinAfter(5); }
};
REGISTER_COMPONENT(BlanketTrigger);

/// Trades its first child, a trap, for the one on her right hand when that reaches in, and wins five seconds later.
class OnMouseTrap : public Component {
 public:
  void OnCheck() const override { Require(Object().ChildCount() > 0, "OnMouseTrap needs the trap as its first child"); }

  void OnTriggerEntered(Collider& other) override {
    if (other.Object().Name() != "RightHand") return;
    Object().Child(0).SetActive(false);
    other.Object().Child(0).SetActive(true);
    WinAfter(5);
  }
};
REGISTER_COMPONENT(OnMouseTrap);

/// Lets the teacher out at `Position` when the object named "Car" arrives, and wins ten seconds later.
class RespawnEnemy : public Component {
 public:
  static void Describe(Type<RespawnEnemy>& type) { type.Field("Position", &RespawnEnemy::Position).Required(); }

  void OnTriggerEntered(Collider& other) override {
    if (other.Object().Name() != "Car") return;
    SceneObject& teacher = *GameManager::Instance->neighbor;
    teacher.SetPosition(Position->Position());
    teacher.SetActive(true);
    WinAfter(10);
  }

  Ref<SceneObject> Position;
};
REGISTER_COMPONENT(RespawnEnemy);

/// Wins when the player touches it from near by.
class CoffeeDrink : public Component {
 public:
  static void Describe(Type<CoffeeDrink>& type) { type.Action("Drink", &CoffeeDrink::Drink); }

  void Drink() {
    GameManager& hub = *GameManager::Instance;
    if (Distance(hub.player->Position(), Object().Position()) > kReach || Clock().Scale() <= 0) return;
    Object().Translate(-Object().Forward());
    // The clock runs on: the win screen needs it.
    hub.ShowLevelWin();
  }

  void OnStarted() override { Object().Add<Touchable>().onTouched.Add(this, &CoffeeDrink::Drink); }

 private:
  static constexpr float kReach = 3;  // metres
};
REGISTER_COMPONENT(CoffeeDrink);

}  // namespace fm

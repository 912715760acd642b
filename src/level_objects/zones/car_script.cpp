/*
 * Plays the teacher's drive: her entry hides her and starts the car, OnFrame moves it while move_
 * is set, and a scheduled call ends the trip and puts her back on her route.
 */
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/triggers/teacher_trigger.h"
#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

/// Takes the teacher in and drives off along its own -Y. Twenty seconds later she is back at her day.
class CarScript : public TeacherTrigger {
 public:
  static void Describe(Type<CarScript>& type) {
    type.Field("tire1", &CarScript::tire1);
    type.Field("tire2", &CarScript::tire2);
    type.Field("tire3", &CarScript::tire3);
    type.Field("tire4", &CarScript::tire4);
    type.Field("carSound", &CarScript::carSound).Required();
  }

  void OnFrame() override {
    if (move_) Object().Translate({0, -kSpeed * Clock().Delta(), 0});
  }

  Ref<SceneObject> tire1, tire2, tire3, tire4;
  Ref<AudioSource> carSound;

 private:
  static constexpr float kSpeed = 4;  // metres a second

  void OnTeacherEntered(SceneObject& teacher) override {
    // Hides whoever entered, while DisableState brings back the hub's neighbor, so the two must be
    // the same object.
    teacher.SetActive(false);
    move_ = true;
    carSound->Play();
    for (SceneObject* tire : {tire1, tire2, tire3, tire4}) {
      if (tire) Tweens().RotateTo(*tire, {10000, 0, 0}, {.time = 10, .local = true});
    }
    // At 4 metres a second, the car covers about 80 metres before this runs.
    Schedule(&CarScript::DisableState, 20);
  }

  void DisableState() {
    const GameManager& hub = *GameManager::Instance;
    move_ = false;
    // She is switched on before the calls below set her agent and routine going again.
    hub.neighbor->SetActive(true);
    // Her own position as the destination replaces any older one before the route is taken up
    // again.
    hub.wayPointMovement->navAgent->SetDestination(hub.neighbor->Position());
    hub.wayPointMovement->redowayPointsMovementWithoutWait();
    hub.alertComponent->StartLookingForTarget();
    Object().SetActive(false);
  }

  bool move_ = false;
};
REGISTER_COMPONENT(CarScript);

}  // namespace fm

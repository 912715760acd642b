/*
 * Plays out the ending that follows the mixed bottle. The trigger stops the teacher's routine and
 * starts the dialogue, then hands over to a coroutine. That places the second camera, sends her to
 * the target and, 3.5 seconds after it starts, goes over to the hair view.
 */
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "characters/triggers/teacher_trigger.h"
#include "level_objects/pranks/bottle_mixing.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {

/// Once the bottle is mixed, it ends the teacher's day as she walks in and sends her running to `target`.
class ChangeHairColorClass : public TeacherTrigger {
 public:
  static void Describe(Type<ChangeHairColorClass>& type) {
    type.Field("target", &ChangeHairColorClass::target).Required();
    type.Field("camForHairChangeView", &ChangeHairColorClass::camForHairChangeView).Required();
    type.Field("mordraDialogue", &ChangeHairColorClass::mordraDialogue).Required();
  }

  Ref<SceneObject> target, camForHairChangeView;
  Ref<AudioSource> mordraDialogue;

 private:
  void OnTeacherEntered(SceneObject& teacher) override {
    // Nothing is changed before the bottle is mixed, so an earlier visit leaves her routine
    // running and a later one can still set this off.
    if (!BottleMixing::IsMixed()) return;
    NeighbourController& controller = *teacher.Get<NeighbourController>();
    controller.wayPointMovement->Deactivate();
    controller.wayPointMovement->SetEnabled(false);
    mordraDialogue->Play();
    Start(RunOff(&controller));
  }

  // The handle is taken by value, so the coroutine keeps its own copy across both waits, after
  // `OnTeacherEntered` has returned.
  Routine RunOff(Ref<NeighbourController> teacher) {
    target->SetActive(true);
    teacher->secondaryCamera->SetActive(false);
    co_await Seconds(2);
    SceneObject& rig = *teacher->wayPointMovement->SecondaryCamera;
    rig.SetLocalEuler({8.84f, 180, 0});
    rig.SetLocalPosition({0, -0.39f, -0.58f});
    rig.Child(0).Get<Camera>()->farClip = 250;
    // Her routine was switched off on entry, before the agent gets this destination.
    teacher->NavAgent->SetDestination(target->Position());
    teacher->NavAgent->speed = 5;
    teacher->animationController->OnAlert();
    co_await Seconds(1.5f);
    teacher->wayPointMovement->ActionForFullScreenCinematics(true);
    camForHairChangeView->SetActive(true);
  }
};
REGISTER_COMPONENT(ChangeHairColorClass);

}  // namespace fm

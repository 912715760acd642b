/*
 * Carries out the parts of a cue on the teacher: motion and face, camera pose, layer weights, and
 * the switching of objects and props. Motion and camera take effect within the call, while weights
 * and switches are started as routines on the owner passed in, so stopping the owner's routines
 * also drops switches that are still waiting.
 */
#include "characters/routine/teacher_cue.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/utility/utility_methods.h"
#include "level_objects/teacher/animation_events.h"

namespace fm {
namespace {

// The reference is taken by value because the routine outlives the loop that starts it. It is
// tested after the wait, as the object may be gone by then.
Routine ObjectManipulation(Ref<SceneObject> object, float time, bool enableStatus) {
  co_await Seconds(time);
  if (object) UtilityMethods::GetActualObject(object)->SetActive(enableStatus);
}

}  // namespace

void TeacherCue::Animate(NeighbourController& teacher) const {
  // A teacher who holds the player keeps her motion and face; the other parts of a cue have no
  // such check.
  if (teacher.wayPointMovement->isHoldingPlayer) return;
  teacher.animationController->ChangeAnimationState(animation, animationSpeed, face);
}

void TeacherCue::PoseCamera(NeighbourController& teacher) const {
  teacher.wayPointMovement->SetSecondaryCameraProperties(cameraAngle, cameraPosition, fieldOfView);
}

void TeacherCue::StartLayerWeights(NeighbourController& teacher, Component& owner) const {
  const auto start = [&](AnimationLayerNames layer, LayerWeight change) {
    owner.Start(teacher.animationController->ChangeLayerWeights(layer, change.weight, change.wait));
  };
  start(AnimationLayerNames::OneArmLayer, oneArm);
  start(AnimationLayerNames::TwoArmLayer, twoArms);
  start(AnimationLayerNames::FaceLayer, faceLayer);
}

void TeacherCue::StartSwitches(NeighbourController& teacher, Component& owner) const {
  const AnimationEvents& props = *teacher.enemyAnimationEvents;
  // Each entry waits in its own routine, so delays run side by side: 1.5 and 2 switch at 1.5 and 2
  // seconds, not at 3.5.
  for (const auto& [object, delay] : objectsOn.entries) owner.Start(ObjectManipulation(object, delay, true));
  for (const auto& [object, delay] : objectsOff.entries) owner.Start(ObjectManipulation(object, delay, false));
  for (const auto& [prop, delay] : propsOn.entries) owner.Start(ObjectManipulation(props.Prop(prop), delay, true));
  for (const auto& [prop, delay] : propsOff.entries) owner.Start(ObjectManipulation(props.Prop(prop), delay, false));
}

}  // namespace fm

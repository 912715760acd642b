/*
 * Holds the settings of a place that the teacher walks to and turns them into what the rest of the
 * routine uses. Content fills two sets of fields, one for setting off and one for arriving, and
 * StartCue and ArrivalCue each pack their set into the same TeacherCue form, so the code that
 * performs a cue need not know which it got. StandingPoint gives the spot on the navigation mesh
 * where she should stop, and ArmTrigger puts the collider there, so that the trigger and her
 * destination agree.
 */
#include "characters/routine/way_point.h"

#include "characters/routine/timed_list_codec.h"
#include "interaction/items/interactable_item.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(WayPoint);

void WayPoint::Describe(Type<WayPoint>& type) {
  // Optional: when it is set, she stands at this object instead of at the way point itself, as
  // StandingPoint shows.
  type.Field("approach", &WayPoint::approach);
  type.Field("timeForDoingTask", &WayPoint::timeForDoingTask);
  // The agent's speed is separate from the speed of the clip below, and only the latter goes into
  // the cue.
  type.Field("navAgentSpeedToStartNavigation", &WayPoint::navAgentSpeedToStartNavigation);
  type.Field("animationSpeedToStartNavigation", &WayPoint::animationSpeedToStartNavigation);
  type.Field("animationOnStartNavigation", &WayPoint::animationOnStartNavigation);
  type.Field("faceAnimationOnStartNavigation", &WayPoint::faceAnimationOnStartNavigation);
  // Each of the three layer weights pairs with the W8Time field of the same layer further down,
  // which is its wait in seconds. StartCue joins the two into one LayerWeight.
  type.Field("singleHandLyrWeightNavStart", &WayPoint::singleHandLyrWeightNavStart);
  type.Field("doubleHandLyrWeightNavStart", &WayPoint::doubleHandLyrWeightNavStart);
  type.Field("faceLyrWeightNavStart", &WayPoint::faceLyrWeightNavStart);
  type.Field("singleHandLyrNavStartW8Time", &WayPoint::singleHandLyrNavStartW8Time);
  type.Field("doubleHandLyrNavStartW8Time", &WayPoint::doubleHandLyrNavStartW8Time);
  type.Field("faceLyrNavStartW8Time", &WayPoint::faceLyrNavStartW8Time);
  type.Field("shouldDetectOnStartNavigation", &WayPoint::shouldDetectOnStartNavigation);
  type.Field("navigationStartCameraAngle", &WayPoint::navigationStartCameraAngle);
  type.Field("navigationStartCameraPosition", &WayPoint::navigationStartCameraPosition);
  type.Field("fieldOfViewOnStartNavigation", &WayPoint::fieldOfViewOnStartNavigation);
  type.Field("startDialogue", &WayPoint::startDialogue);
  type.Field("waitToPlayStartDialogue", &WayPoint::waitToPlayStartDialogue);
  // These four are timed lists, which is why this source includes timed_list_codec.h. The first
  // two name objects by reference, the other two name props that she holds.
  type.Field("objectsToEnableOnNavStart", &WayPoint::objectsToEnableOnNavStart);
  type.Field("objectsToDisableOnNavStart", &WayPoint::objectsToDisableOnNavStart);
  type.Field("enemyObjectsToEnableOnNavStart", &WayPoint::enemyObjectsToEnableOnNavStart);
  type.Field("enemyObjectsToDisableOnNavStart", &WayPoint::enemyObjectsToDisableOnNavStart);
  // The arrival set starts here and mirrors the one above. A new cue setting needs a field in both
  // sets and a line in both cue methods.
  type.Field("animationSpeedOnReachNavigationPoint", &WayPoint::animationSpeedOnReachNavigationPoint);
  type.Field("animationOnReachNavigationPoint", &WayPoint::animationOnReachNavigationPoint);
  type.Field("faceAnimationOnEndNavigation", &WayPoint::faceAnimationOnEndNavigation);
  type.Field("singleHandLyrWeightNavEnd", &WayPoint::singleHandLyrWeightNavEnd);
  type.Field("doubleHandLyrWeightNavEnd", &WayPoint::doubleHandLyrWeightNavEnd);
  type.Field("faceLyrWeightNavEnd", &WayPoint::faceLyrWeightNavEnd);
  type.Field("singleHandLyrNavEndW8Time", &WayPoint::singleHandLyrNavEndW8Time);
  type.Field("doubleHandLyrNavEndW8Time", &WayPoint::doubleHandLyrNavEndW8Time);
  type.Field("faceLyrNavEndW8Time", &WayPoint::faceLyrNavEndW8Time);
  type.Field("shouldDetectOnReachNavigationPoint", &WayPoint::shouldDetectOnReachNavigationPoint);
  type.Field("shouldSecondaryCameraLargeOnReach", &WayPoint::shouldSecondaryCameraLargeOnReach);
  type.Field("navigationEndCameraAngle", &WayPoint::navigationEndCameraAngle);
  type.Field("navigationEndCameraPosition", &WayPoint::navigationEndCameraPosition);
  // In spite of its name this is the field of view for every arrival, since ArrivalCue passes it
  // on.
  type.Field("fieldOfViewOnReachDistractPoint", &WayPoint::fieldOfViewOnReachDistractPoint);
  type.Field("endDialogue", &WayPoint::endDialogue);
  type.Field("waitToPlayEndDialogue", &WayPoint::waitToPlayEndDialogue);
  type.Field("objectsToEnableOnNavEnd", &WayPoint::objectsToEnableOnNavEnd);
  type.Field("objectsToDisableOnNavEnd", &WayPoint::objectsToDisableOnNavEnd);
  type.Field("enemyObjectsToEnableOnNavEnd", &WayPoint::enemyObjectsToEnableOnNavEnd);
  type.Field("enemyObjectsToDisableOnNavEnd", &WayPoint::enemyObjectsToDisableOnNavEnd);
  // Neither cue carries the fields from here on, so performing a cue does not apply them; whoever
  // handles the way point has to read them directly.
  type.Field("shouldLevelComplete", &WayPoint::shouldLevelComplete);
  type.Field("waitToCompleteLevel", &WayPoint::waitToCompleteLevel);
  type.Field("shouldSecondaryCameraLargeOnStart", &WayPoint::shouldSecondaryCameraLargeOnStart);
  type.Field("itemsToEnableInteractionOnNavStart", &WayPoint::itemsToEnableInteractionOnNavStart);
  type.Field("itemsToDisableInteractionOnNavStart", &WayPoint::itemsToDisableInteractionOnNavStart);
  type.Field("shouldDisableHud", &WayPoint::shouldDisableHud);
  type.Field("shouldContinueMovementOnReachNavigation", &WayPoint::shouldContinueMovementOnReachNavigation);
  type.Field("shouldLevelFail", &WayPoint::shouldLevelFail);
  type.Field("waitToFailLevel", &WayPoint::waitToFailLevel);
  type.Field("failCase", &WayPoint::failCase);
}

// The cue copies the plain values but refers to this way point's dialogue and four lists. It must
// therefore not outlive the way point, and a change to the lists shows through a cue that is still
// held.
TeacherCue WayPoint::StartCue() const {
  // The initializers have to keep the order in which TeacherCue declares its members, or this does
  // not compile.
  return {.animation = animationOnStartNavigation,
          .animationSpeed = animationSpeedToStartNavigation,
          .face = faceAnimationOnStartNavigation,
          .oneArm = {singleHandLyrWeightNavStart, singleHandLyrNavStartW8Time},
          .twoArms = {doubleHandLyrWeightNavStart, doubleHandLyrNavStartW8Time},
          .faceLayer = {faceLyrWeightNavStart, faceLyrNavStartW8Time},
          .cameraAngle = navigationStartCameraAngle,
          .cameraPosition = navigationStartCameraPosition,
          .fieldOfView = fieldOfViewOnStartNavigation,
          .dialogue = startDialogue,
          .dialogueWait = waitToPlayStartDialogue,
          .objectsOn = objectsToEnableOnNavStart,
          .objectsOff = objectsToDisableOnNavStart,
          .propsOn = enemyObjectsToEnableOnNavStart,
          .propsOff = enemyObjectsToDisableOnNavStart};
}

// The counterpart of StartCue for the moment she arrives, with the same bond to the way point's
// lifetime. The fields do not all follow one naming scheme: the face comes from an EndNavigation
// field, the motion from an OnReachNavigationPoint one.
TeacherCue WayPoint::ArrivalCue() const {
  return {.animation = animationOnReachNavigationPoint,
          .animationSpeed = animationSpeedOnReachNavigationPoint,
          .face = faceAnimationOnEndNavigation,
          .oneArm = {singleHandLyrWeightNavEnd, singleHandLyrNavEndW8Time},
          .twoArms = {doubleHandLyrWeightNavEnd, doubleHandLyrNavEndW8Time},
          .faceLayer = {faceLyrWeightNavEnd, faceLyrNavEndW8Time},
          .cameraAngle = navigationEndCameraAngle,
          .cameraPosition = navigationEndCameraPosition,
          .fieldOfView = fieldOfViewOnReachDistractPoint,
          .dialogue = endDialogue,
          .dialogueWait = waitToPlayEndDialogue,
          .objectsOn = objectsToEnableOnNavEnd,
          .objectsOff = objectsToDisableOnNavEnd,
          .propsOn = enemyObjectsToEnableOnNavEnd,
          .propsOff = enemyObjectsToDisableOnNavEnd};
}

Vec3 WayPoint::StandingPoint() const {
  const Vec3 wanted = (approach ? *approach : Object()).Position();
  // If navigation finds no spot to stand on, the wanted position is used as it is, so callers get
  // a point in any case.
  return Navigation().StandingPoint(wanted).value_or(wanted);
}

// Moves the collider to where she will stand and leaves it enabled, whatever its state was before.
// Call it again after the way point or its approach has moved, because the centre is worked out
// only here; Roaming does so after each MoveTarget.
void WayPoint::ArmTrigger() {
  Collider* trigger = Object().Get<Collider>();
  if (!trigger) return;
  trigger->SetEnabled(false);
  // A collider's centre is in the object's own space, hence the conversion. With the object
  // unturned and unscaled at (2, 0, 3) and a standing point of (4, 0, 3), the point is raised to
  // (4, 1, 3) and the centre becomes (2, 1, 0). Raising it by one unit puts the centre at body
  // height rather than on the floor.
  trigger->center = Object().PointToLocal(StandingPoint() + kUp);
  trigger->SetEnabled(true);
}

void WayPoint::DisarmTrigger() {
  // Only the collider is switched off; its centre stays where ArmTrigger put it. A way point
  // without a collider is left alone here, as it is there.
  if (Collider* trigger = Object().Get<Collider>()) trigger->SetEnabled(false);
}

}  // namespace fm

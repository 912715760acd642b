/*
 * Registers the markers' settings and turns them into cues for the teacher. A marker holds three
 * parallel sets of fields, for her walk to the item, her reaction on reaching it and her passing
 * it by, and each set has a method that packs it into a TeacherCue. The methods only read, so a
 * cue can be asked for at any time and in any order. The marker for sounds adds a state of its
 * own: its sphere is wide while the sound lasts and small once she has heard it.
 */
#include "characters/distraction/enemy_observeable_item.h"

#include "characters/routine/timed_list_codec.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(EnemyObserveableItem);
REGISTER_COMPONENT(EnemyObserveableItemBySound);
// Trap declares no members of its own, so its type alone sets it apart from a plain marker.
REGISTER_COMPONENT(Frightmark_5::Trap);

// A new setting for one phase has to be added in three places: the header, this list and the cue
// method of that phase. The three groups below follow the phases in the header.
void EnemyObserveableItem::Describe(Type<EnemyObserveableItem>& type) {
  type.Base<Item>();
  type.Field("navAgentSpeedToStartNavigation", &EnemyObserveableItem::navAgentSpeedToStartNavigation);
  type.Field("animationSpeedToStartNavigation", &EnemyObserveableItem::animationSpeedToStartNavigation);
  type.Field("animationOnStartNavigation", &EnemyObserveableItem::animationOnStartNavigation);
  type.Field("navigationStartCameraAngle", &EnemyObserveableItem::navigationStartCameraAngle);
  type.Field("navigationStartCameraPosition", &EnemyObserveableItem::navigationStartCameraPosition);
  type.Field("fieldOfViewOnStartNavigation", &EnemyObserveableItem::fieldOfViewOnStartNavigation);
  type.Field("startDialogue", &EnemyObserveableItem::startDialogue);
  type.Field("waitToPlayStartDialogue", &EnemyObserveableItem::waitToPlayStartDialogue);
  type.Field("objectsToEnableOnNavStart", &EnemyObserveableItem::objectsToEnableOnNavStart);
  type.Field("objectsToDisableOnNavStart", &EnemyObserveableItem::objectsToDisableOnNavStart);
  type.Field("enemyObjectsToEnableOnNavStart", &EnemyObserveableItem::enemyObjectsToEnableOnNavStart);
  type.Field("enemyObjectsToDisableOnNavStart", &EnemyObserveableItem::enemyObjectsToDisableOnNavStart);
  // From here on, the settings for when she reaches the item and reacts to it.
  type.Field("navAgentSpeedOnReachPointAndEncounterItem",
             &EnemyObserveableItem::navAgentSpeedOnReachPointAndEncounterItem);
  type.Field("animationSpeedOnReachPointAndEncounterItem",
             &EnemyObserveableItem::animationSpeedOnReachPointAndEncounterItem);
  type.Field("animationOnReachPointAndEncounterItem", &EnemyObserveableItem::animationOnReachPointAndEncounterItem);
  type.Field("cameraAngleOnNavEndAndEncounterItem", &EnemyObserveableItem::cameraAngleOnNavEndAndEncounterItem);
  type.Field("cameraPositionOnNavEndAndEncounterItem", &EnemyObserveableItem::cameraPositionOnNavEndAndEncounterItem);
  type.Field("fieldOfViewOnNavEndAndEncounterItem", &EnemyObserveableItem::fieldOfViewOnNavEndAndEncounterItem);
  type.Field("endDialogueOnEncounter", &EnemyObserveableItem::endDialogueOnEncounter);
  type.Field("waitToPlayEndDialogueOnEncounter", &EnemyObserveableItem::waitToPlayEndDialogueOnEncounter);
  // Belongs to the encounter only; neither the walk nor the dodge has such a wait.
  type.Field("waitTimeOnEncounterWithMe", &EnemyObserveableItem::waitTimeOnEncounterWithMe);
  type.Field("objectsToEnableOnEndAndEncounter", &EnemyObserveableItem::objectsToEnableOnEndAndEncounter);
  type.Field("objectsToDisableOnEndAndEncounter", &EnemyObserveableItem::objectsToDisableOnEndAndEncounter);
  type.Field("enemyObjectsToEnableOnEndAndEncounter", &EnemyObserveableItem::enemyObjectsToEnableOnEndAndEncounter);
  type.Field("enemyObjectsToDisableOnEndAndEncounter", &EnemyObserveableItem::enemyObjectsToDisableOnEndAndEncounter);
  // From here on, the settings for when she passes the item by.
  type.Field("navAgentSpeedOnReachPointAndDodgeItem", &EnemyObserveableItem::navAgentSpeedOnReachPointAndDodgeItem);
  type.Field("animationSpeedOnReachPointAndDodgeItem", &EnemyObserveableItem::animationSpeedOnReachPointAndDodgeItem);
  type.Field("animationOnReachPointAndDodgeItem", &EnemyObserveableItem::animationOnReachPointAndDodgeItem);
  type.Field("cameraAngleOnNavEndAndDodgeItem", &EnemyObserveableItem::cameraAngleOnNavEndAndDodgeItem);
  type.Field("cameraPositionOnNavEndAndDodgeItem", &EnemyObserveableItem::cameraPositionOnNavEndAndDodgeItem);
  type.Field("fieldOfViewOnNavEndAndDodgeItem", &EnemyObserveableItem::fieldOfViewOnNavEndAndDodgeItem);
  type.Field("endDialogueOnDodge", &EnemyObserveableItem::endDialogueOnDodge);
  type.Field("waitToPlayEndDialogueOnDodge", &EnemyObserveableItem::waitToPlayEndDialogueOnDodge);
  type.Field("objectsToEnableOnEndAndDodge", &EnemyObserveableItem::objectsToEnableOnEndAndDodge);
  type.Field("objectsToDisableOnEndAndDodge", &EnemyObserveableItem::objectsToDisableOnEndAndDodge);
  type.Field("enemyObjectsToEnableOnEndAndDodge", &EnemyObserveableItem::enemyObjectsToEnableOnEndAndDodge);
  type.Field("enemyObjectsToDisableOnEndAndDodge", &EnemyObserveableItem::enemyObjectsToDisableOnEndAndDodge);
}

// Carries everything for the walk except navAgentSpeedToStartNavigation, which a caller has to
// read from the marker itself. The initializers must keep the order in which TeacherCue declares
// its members, and one that is left out silently takes its default.
TeacherCue EnemyObserveableItem::StartCue() const {
  return {.animation = animationOnStartNavigation,
          .animationSpeed = animationSpeedToStartNavigation,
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

// Leaves out two fields of its phase, navAgentSpeedOnReachPointAndEncounterItem and
// waitTimeOnEncounterWithMe: whoever plays the cue must take her walking speed and the length of
// the pause from the marker.
TeacherCue EnemyObserveableItem::EncounterCue() const {
  return {.animation = animationOnReachPointAndEncounterItem,
          .animationSpeed = animationSpeedOnReachPointAndEncounterItem,
          .cameraAngle = cameraAngleOnNavEndAndEncounterItem,
          .cameraPosition = cameraPositionOnNavEndAndEncounterItem,
          .fieldOfView = fieldOfViewOnNavEndAndEncounterItem,
          .dialogue = endDialogueOnEncounter,
          .dialogueWait = waitToPlayEndDialogueOnEncounter,
          .objectsOn = objectsToEnableOnEndAndEncounter,
          .objectsOff = objectsToDisableOnEndAndEncounter,
          .propsOn = enemyObjectsToEnableOnEndAndEncounter,
          .propsOff = enemyObjectsToDisableOnEndAndEncounter};
}

// Built like the encounter's cue but from the dodge fields, so the two reactions can differ in
// every part. Here too the agent's speed stays outside the cue.
TeacherCue EnemyObserveableItem::DodgeCue() const {
  return {.animation = animationOnReachPointAndDodgeItem,
          .animationSpeed = animationSpeedOnReachPointAndDodgeItem,
          .cameraAngle = cameraAngleOnNavEndAndDodgeItem,
          .cameraPosition = cameraPositionOnNavEndAndDodgeItem,
          .fieldOfView = fieldOfViewOnNavEndAndDodgeItem,
          .dialogue = endDialogueOnDodge,
          .dialogueWait = waitToPlayEndDialogueOnDodge,
          .objectsOn = objectsToEnableOnEndAndDodge,
          .objectsOff = objectsToDisableOnEndAndDodge,
          .propsOn = enemyObjectsToEnableOnEndAndDodge,
          .propsOff = enemyObjectsToDisableOnEndAndDodge};
}

void EnemyObserveableItemBySound::Describe(Type<EnemyObserveableItemBySound>& type) {
  // Brings in the settings of all three phases, so a sound marker gives the same cues as one that
  // is seen.
  type.Base<EnemyObserveableItem>();
  type.Field("rangeOfSound", &EnemyObserveableItemBySound::rangeOfSound);
  type.Field("timeForSoundRinging", &EnemyObserveableItemBySound::timeForSoundRinging);
}

void EnemyObserveableItemBySound::OnCheck() const {
  // OnEnabled and LowerColliderRadius use the collider without testing for it.
  Require(Object().Get<SphereCollider>() != nullptr, "a sound marker needs a SphereCollider");
}

void EnemyObserveableItemBySound::OnEnabled() {
  // Set anew at each enabling, because LowerColliderRadius may have left it at 1 the last time.
  Object().Get<SphereCollider>()->radius = static_cast<float>(rangeOfSound);
  // A call still pending from an earlier enabling would end this one too soon: with 5 seconds of
  // ringing, a marker enabled at 0 and again at 3 would go off at 5 instead of 8.
  CancelCall(&EnemyObserveableItemBySound::DisableMe);
  Schedule(&EnemyObserveableItemBySound::DisableMe, static_cast<float>(timeForSoundRinging));
}

// Heard after 2 of its 5 seconds, a marker with a range of 5 shrinks to a radius of 1 and no
// longer goes off by itself. It then stays on until something calls DisableMe or switches its
// object off.
void EnemyObserveableItemBySound::LowerColliderRadius() {
  Object().Get<SphereCollider>()->radius = 1;
  // Without this the timer would remove the marker while she is still on her way to it.
  CancelCall(&EnemyObserveableItemBySound::DisableMe);
}

}  // namespace fm

/*
 * Moves props between two resting places with tweens. Each interaction runs the base reaction,
 * flips a flag and slides towards the end that the flag selects. The ends are fixed local
 * positions, not offsets, so repeated taps do not add up to a drift.
 */
#include "interaction/props/sliding_props.h"

#include "core/state/logger.h"
#include "interaction/surroundings.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

namespace {

void Slide(SceneObject& object, Vec3 position, float time) {
  Tweens().MoveTo(object, position, {.time = time, .local = true});
}

}  // namespace

REGISTER_COMPONENT(InteractableDrawer);
REGISTER_COMPONENT(DoorMatInteraction);
REGISTER_COMPONENT(DriveToyCar);

void InteractableDrawer::Describe(Type<InteractableDrawer>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("drawer", &InteractableDrawer::drawer);
  type.Field("drawerOpenValue", &InteractableDrawer::drawerOpenValue);
  type.Field("openDrawerSound", &InteractableDrawer::openDrawerSound);
  type.Field("closeDrawerSound", &InteractableDrawer::closeDrawerSound);
}

void InteractableDrawer::OnCheck() const {
  EnvironmentInteractable::OnCheck();
  // OnInteraction reads an open value for every part by index, so a shorter list would make at()
  // throw. Extra entries are ignored.
  Require(drawerOpenValue.size() >= drawer.size(), "drawerOpenValue needs an entry for each drawer");
}

void InteractableDrawer::InitInteractable() {
  EnvironmentInteractable::InitInteractable();
  // Stored in the order of drawer, before any slide, so that index i means the same part in all
  // three lists.
  for (const Ref<SceneObject>& part : drawer) drawerCloseValue.push_back(part->LocalPosition());
}

void InteractableDrawer::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  Logger::Log("OPen Drawer");
  isDrawerOpen = !isDrawerOpen;
  for (size_t i = 0; i < drawer.size(); ++i) {
    Vec3 position = drawerCloseValue.at(i);
    // A part closed at (1, 0, 2) with an open y of 0.5 slides to (1, 0.5, 2), and on the next tap
    // back to (1, 0, 2).
    if (isDrawerOpen) position.y = drawerOpenValue.at(i).y;
    Slide(*drawer[i], position, 1);
  }
  // Played once for the whole set of parts, on top of the prop's own Sound.
  Surroundings::PlayClip(isDrawerOpen ? openDrawerSound : closeDrawerSound);
}

void DoorMatInteraction::Describe(Type<DoorMatInteraction>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("MattMovementValue", &DoorMatInteraction::MattMovementValue);
  type.Field("PreviousPositionOfMatt", &DoorMatInteraction::PreviousPositionOfMatt);
}

void DoorMatInteraction::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  isMattMoved = !isMattMoved;
  Slide(Object(), isMattMoved ? MattMovementValue : PreviousPositionOfMatt, 1.5f);
}

void DriveToyCar::Describe(Type<DriveToyCar>& type) {
  type.Base<EnvironmentInteractable>();
  type.Field("CarMovementValue", &DriveToyCar::CarMovementValue);
}

void DriveToyCar::InitInteractable() {
  // The way back leads to wherever the car stood at the start, while the mat takes both its ends
  // from fields.
  PreviousPositionOfCar = Object().LocalPosition();
  EnvironmentInteractable::InitInteractable();
}

void DriveToyCar::OnInteraction() {
  EnvironmentInteractable::OnInteraction();
  isCarMoved = !isCarMoved;
  Slide(Object(), isCarMoved ? CarMovementValue : PreviousPositionOfCar, 1.5f);
}

}  // namespace fm

#include "characters/triggers/teacher_trigger.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

namespace {

/// Swings two leaves a quarter turn from where they rested when it was first asked, so that a swing that cuts another
/// short leaves no door askew.
class LeafPair {
 public:
  void Swing(SceneObject& left, SceneObject& right, bool open) {
    if (!rest_) rest_ = {left.Euler(), right.Euler()};
    // A door that starts open is first asked to close.
    if (!restsOpen_) restsOpen_ = !open;
    const float yaw = open == *restsOpen_ ? 0 : open ? 90 : -90;
    Tweens().RotateTo(left, rest_->first - kUp * yaw);
    Tweens().RotateTo(right, rest_->second + kUp * yaw);
  }

 private:
  std::optional<std::pair<Vec3, Vec3>> rest_;
  std::optional<bool> restsOpen_;
};

}  // namespace

/// Opens as the teacher comes, and closes four seconds after she has gone.
class DoorController : public TeacherTrigger {
 public:
  static void Describe(Type<DoorController>& type) {
    type.Field("LeftDoor", &DoorController::LeftDoor).Required();
    type.Field("RightDoor", &DoorController::RightDoor).Required();
  }

  Ref<SceneObject> LeftDoor, RightDoor;

 private:
  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    if (DoorOpenState) return;
    SetOpen(true);
    SetSolid(false);
  }

  void OnTeacherLeft() override {
    Schedule(&DoorController::DoorClose, 4);
    SetSolid(true);
  }

  void DoorClose() { SetOpen(false); }

  void SetOpen(bool open) {
    if (std::exchange(DoorOpenState, open) != open) leaves_.Swing(*LeftDoor, *RightDoor, open);
  }

  void SetSolid(bool solid) {
    for (SceneObject* leaf : {LeftDoor, RightDoor}) SetCollidersEnabled(*leaf, solid);
  }

  bool DoorOpenState = false;
  LeafPair leaves_;
};
REGISTER_COMPONENT(DoorController);

/// Opens when the teacher comes, and closes when she next does.
class OpenDoor : public TeacherTrigger {
 public:
  static void Describe(Type<OpenDoor>& type) {
    type.Field("leftDoor", &OpenDoor::leftDoor).Required();
    type.Field("RightDoor", &OpenDoor::RightDoor).Required();
    type.Field("doorValue", &OpenDoor::doorValue).Within(0, 1);
  }

  // These leave `doorValue` to the caller.
  void DoorTrigger() { leaves_.Swing(*leftDoor, *RightDoor, true); }
  void DoorTriggerClose() { leaves_.Swing(*leftDoor, *RightDoor, false); }

  Ref<SceneObject> leftDoor, RightDoor;
  int doorValue = 0;  // 1 while it is open

 private:
  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    Log::Write(doorValue != 0 ? "Closing the door" : "OPening the door");
    doorValue != 0 ? DoorTriggerClose() : DoorTrigger();
    doorValue = doorValue != 0 ? 0 : 1;
  }

  LeafPair leaves_;
};
REGISTER_COMPONENT(OpenDoor);

/// Opens the double door tagged "KeyUnlockBasement" that has last touched its trigger.
class OpenDoorBasement : public Component {
 public:
  static void Describe(Type<OpenDoorBasement>& type) { type.Action("OpenDoor", &OpenDoorBasement::OpenDoor); }

  void OpenDoor() {
    if (!doorObject_ || doorObject_->doorValue != 0) return;
    doorObject_->DoorTrigger();
    doorObject_->doorValue = 1;
  }

  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag("KeyUnlockBasement")) return;
    Log::Write("Getting true");
    doorObject_ = other.Object().Get<fm::OpenDoor>();
  }

 private:
  Ref<fm::OpenDoor> doorObject_;
};
REGISTER_COMPONENT(OpenDoorBasement);

}  // namespace fm

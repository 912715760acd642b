/*
 * Moves up to two leaves when the teacher enters or leaves the zone; the tag test that picks her
 * out sits in TeacherTrigger. Both hooks end in SetOpen, as do the OpenDoor and CloseDoor actions,
 * but only the hooks ask IsComputerDriven first, so in other modes the zone moves nothing by
 * itself. A door's open state lives in its DoorManual, so both work on one flag.
 */
#include "characters/triggers/teacher_trigger.h"
#include "core/state/central_variables.h"
#include "interaction/doors/door_manual.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

/// Opens a door, or the fridge, before the teacher and closes it behind her.
class EnemyDoorInteraction : public TeacherTrigger {
 public:
  static void Describe(Type<EnemyDoorInteraction>& type) {
    type.Field("doorObj", &EnemyDoorInteraction::doorObj);
    type.Field("doorPivot", &EnemyDoorInteraction::doorPivot);
    type.Field("doorPivot2", &EnemyDoorInteraction::doorPivot2);
    type.Field("isSlider", &EnemyDoorInteraction::isSlider);
    type.Field("isFridge", &EnemyDoorInteraction::isFridge);
    type.Action("OpenDoor", &EnemyDoorInteraction::OpenDoor);
    type.Action("CloseDoor", &EnemyDoorInteraction::CloseDoor);
  }

  void OpenDoor() { SetOpen(true); }
  void CloseDoor() { SetOpen(false); }

  void OnCheck() const override { Require(isFridge || doorObj, "only a fridge can do without a doorObj"); }

  Ref<DoorManual> doorObj;
  /// The leaves, closed at no local offset.
  Ref<SceneObject> doorPivot;
  Ref<SceneObject> doorPivot2;
  bool isSlider = false;
  bool isFridge = false;

 private:
  static constexpr float kSlide = 1.3f;  // metres

  static bool IsComputerDriven() {
    return CentralVariables::GAME_TYPE == gType::single || CentralVariables::isLocalMultiplayer;
  }

  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    if (IsComputerDriven()) OpenDoor();
  }
  void OnTeacherLeft() override {
    if (IsComputerDriven()) CloseDoor();
  }

  // A fridge keeps no state: it turns doorPivot alone, which must be set, on each call. A door
  // changes its flag before the leaves start, so a repeated call returns at once and a half-moved
  // door already counts as open.
  void SetOpen(bool isOpen) {
    const float opening = isOpen ? 1 : 0;
    if (isFridge) return Tweens().RotateTo(*doorPivot, {0, 0, -90 * opening}, {.local = true});
    if (std::exchange(doorObj->isOpen, isOpen) == isOpen) return;
    Tween first{.local = true};
    // The report travels with the first leaf's tween, so TellLeafShut runs only with doorPivot
    // set.
    if (!isOpen && !isSlider) first.onDone = {this, &EnemyDoorInteraction::TellLeafShut};
    if (doorPivot) MoveLeaf(*doorPivot, opening, std::move(first));
    // The opposite sign parts the leaves: open, sliders stand at 1.3 and -1.3, hinged ones at 90
    // and -90.
    if (doorPivot2) MoveLeaf(*doorPivot2, -opening, {.local = true});
  }

  void MoveLeaf(SceneObject& leaf, float opening, Tween how) const {
    if (isSlider) {
      Tweens().MoveTo(leaf, {kSlide * opening, 0, 0}, std::move(how));
    } else {
      Tweens().RotateTo(leaf, {0, 90 * opening, 0}, std::move(how));
    }
  }

  void TellLeafShut() { doorPivot->Send("enableDoorCollider"); }
};

REGISTER_COMPONENT(EnemyDoorInteraction);

}  // namespace fm

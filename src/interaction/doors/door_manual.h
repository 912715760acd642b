#pragma once

#include "platform/scene/component.h"

namespace fm {

class DoorLocked;

/// A door of one or two hinged leaves. Its object's trigger spans the doorway, so that it opens for the teacher.
/// A match names doors over the network: no two may share a name.
class DoorManual : public Component {
 public:
  static void Describe(Type<DoorManual>& type);

  /// The player's use of it.
  void InterActDoor();
  /// The other player's use of it, in a match.
  void InterActDoorRemoteCall() { SwingSilently(); }
  /// The teacher makes no sound.
  virtual void OpenDoor(bool openedWithKey, bool TeacherOpening);
  virtual void CloseDoor(bool TeacherOpening);
  /// Only the leaves' motion.
  void OpenDoorManually();
  void CloseDoorManually();
  void SetLocked(bool locked) { isLocked = locked; }
  bool IsOpenDoor() const { return isOpen; }
  /// Binds `InterActDoor` to the interact button, or releases it.
  void Toggle_PlayerDoorActivity(bool b);

  void OnCheck() const override;
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  float doorOpenTime = 2;   // seconds
  float doorCloseTime = 2;  // seconds
  bool isOpen = false;
  bool isLocked = false;
  bool isMainDoor = false;
  bool isClosedDoor = false;
  Ref<SceneObject> trapPlacingPoint;
  /// The leaves, closed at no local rotation. Either may be absent.
  Ref<SceneObject> doorPivot;
  Ref<SceneObject> doorPivot2;
  /// The local angles of the open leaves.
  Vec3 doorOpeningValue{0};
  Vec3 door2OpeningValue{0};
  Ref<DoorLocked> LockOnDoor;
  /// A level's placeholder, which hands its two open lists to the door that it touches.
  bool IsLevelTrigger = false;
  std::vector<Ref<SceneObject>> objectsToEnableOnOpen;
  std::vector<float> timeForEnableObjectsOnOpen;
  std::vector<Ref<SceneObject>> objectsToDisableOnOpen;
  std::vector<float> timeForDisableObjectsOnOpen;
  std::vector<Ref<SceneObject>> objectsToEnableOnClose;
  std::vector<float> timeForEnableObjectsOnClose;
  std::vector<Ref<SceneObject>> objectsToDisableOnClose;
  std::vector<float> timeForDisableObjectsOnClose;

 protected:
  /// Opens or closes it with no sound and no lists.
  void SwingSilently();

 private:
  void Rattle();
  void SetSideTriggersEnabled(bool enabled);

  bool isDetected = false;
};

/// A door that the teacher toggles as she comes and again as she goes.
class DoorManualScript : public DoorManual {
 public:
  void CheckForTeacher(std::string_view tag);

  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;
};

}  // namespace fm

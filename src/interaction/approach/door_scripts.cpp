#include "core/state/constant.h"
#include "interaction/doors/door_manual.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

/// Leaves the basement door, its own object, ajar in level 7.
class OpenBasementDoor : public Component {
 public:
  static void Describe(Type<OpenBasementDoor>& type) {
    type.Field("basementDoor", &OpenBasementDoor::basementDoor).Required();
  }

  void OnStarted() override {
    if (Constant::CurrLevel != 7) return;
    Object().SetEuler({0, 75, 0});
    basementDoor->isOpen = true;
  }

  Ref<DoorManual> basementDoor;
};
REGISTER_COMPONENT(OpenBasementDoor);

/// Shows some of its locks, by chance.
class DoorLocks : public Component {
 public:
  static void Describe(Type<DoorLocks>& type) {
    type.Field("doorLocks", &DoorLocks::doorLocks);
    type.Field("minlockedDoor", &DoorLocks::minlockedDoor).AtLeast(0);
    type.Field("maxlockedDoor", &DoorLocks::maxlockedDoor).AtLeast(0);
  }

  void OnCheck() const override {
    Require(std::max(minlockedDoor, maxlockedDoor - 1) <= std::ssize(doorLocks), "doorLocks has too few locks");
  }

  void OnStarted() override {
    const int count = Random().Int(minlockedDoor, maxlockedDoor);
    Random().Shuffle(doorLocks);
    for (int i = 0; i < count; ++i) doorLocks[i]->SetActive(true);
  }

  std::vector<Ref<SceneObject>> doorLocks;
  int minlockedDoor = 0;
  int maxlockedDoor = 0;  // one more than the most
};
REGISTER_COMPONENT(DoorLocks);

/// Switched on, it knocks and shows `NextPoint`. A second later it switches its grandparent off.
class DoorKnock : public Component {
 public:
  static void Describe(Type<DoorKnock>& type) { type.Field("NextPoint", &DoorKnock::NextPoint).Required(); }

  void OnCheck() const override {
    const SceneObject* parent = Object().Parent();
    Require(Object().Get<AudioSource>() && parent && parent->Parent(),
            "DoorKnock needs an AudioSource and a grandparent");
  }

  void OnEnabled() override {
    Object().Get<AudioSource>()->Play();
    NextPoint->SetActive(true);
    Schedule(&DoorKnock::Disable, 1);
  }

  Ref<SceneObject> NextPoint;

 private:
  void Disable() { Object().Parent()->Parent()->SetActive(false); }
};
REGISTER_COMPONENT(DoorKnock);

/// Switches its door off in the level in which the player is to knock on it.
class KnockableDoor : public Component {
 public:
  static void Describe(Type<KnockableDoor>& type) { type.Field("IsDoorKnockable", &KnockableDoor::IsDoorKnockable); }
  void OnCheck() const override { Require(Object().Get<DoorManual>(), "KnockableDoor needs a DoorManual"); }

  void OnEnabled() override {
    Object().Get<DoorManual>()->SetEnabled(!(IsDoorKnockable && Constant::CurrEP == 3 && Constant::CurrLevel == 4));
  }

  bool IsDoorKnockable = false;
};
REGISTER_COMPONENT(KnockableDoor);

/// Swings the object named "LockerDoor" when the player walks in.
class LockerDoor : public Component {
 public:
  void OnStarted() override { lockerDoor_ = Scenes().FindByName("LockerDoor"); }

  void OnTriggerEntered(Collider& other) override {
    if (!lockerDoor_ || !other.HasTag(Constant::TAG::PLAYER)) return;
    const Vec3 angles = lockerDoor_->Euler();
    Tweens().RotateTo(*lockerDoor_, {angles.x, -90, angles.z}, {.time = 2, .ease = Ease::Linear});
  }

 private:
  Ref<SceneObject> lockerDoor_;
};
REGISTER_COMPONENT(LockerDoor);

/// Marks any door that touches its trigger as closed.
class DoorLock : public Component {
 public:
  void OnTriggerEntered(Collider& other) override {
    if (auto* door = other.Object().Get<DoorManual>()) door->isClosedDoor = true;
  }
};
REGISTER_COMPONENT(DoorLock);

/// The same, for a door tagged "KeyUnlockDoor".
class DisableDoor : public DoorLock {
 public:
  void OnTriggerEntered(Collider& other) override {
    if (other.HasTag(Constant::TAG::KEYUNLOCKDOOR)) DoorLock::OnTriggerEntered(other);
  }
};
REGISTER_COMPONENT(DisableDoor);

/// Makes a leaf solid again once it has closed behind the teacher.
class CallbackDoor : public Component {
 public:
  static void Describe(Type<CallbackDoor>& type) {
    type.Action("enableDoorCollider", &CallbackDoor::enableDoorCollider);
  }

  void enableDoorCollider() {
    if (auto* collider = Object().Get<Collider>()) collider->SetEnabled(true);
  }
};
REGISTER_COMPONENT(CallbackDoor);

}  // namespace fm

#include "interaction/doors/door_manual.h"
#include "interaction/doors/hinged_prop.h"
#include "interaction/timed_switch.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

/// Some time after its start, it makes the object of that name visible.
class EnableLevelObject : public Component {
 public:
  static void Describe(Type<EnableLevelObject>& type) {
    type.Field("LevelObjectName", &EnableLevelObject::LevelObjectName).Required();
    type.Field("WaitToEnableObject", &EnableLevelObject::WaitToEnableObject).AtLeast(0);
  }
  void OnStarted() override { Start(ShowLater()); }

  std::string LevelObjectName;
  float WaitToEnableObject = 0;  // seconds

 private:
  Routine ShowLater() const {
    co_await Seconds(WaitToEnableObject);
    const Ref<SceneObject> object = Scenes().FindByName(LevelObjectName);
    Ref<MeshRenderer>(object->Get<MeshRenderer>())->SetEnabled(true);
  }
};
REGISTER_COMPONENT(EnableLevelObject);

/// From its start, it shows each object after its delay.
class EnableObjectAfterDelay : public Component {
 public:
  static void Describe(Type<EnableObjectAfterDelay>& type) {
    type.Field("ObjectsToEnable", &EnableObjectAfterDelay::ObjectsToEnable);
    type.Field("timeToEnable", &EnableObjectAfterDelay::timeToEnable);
  }
  void OnCheck() const override { RequireDelays(ObjectsToEnable, timeToEnable, "timeToEnable"); }
  void OnStarted() override { SwitchAllAfter(*this, ObjectsToEnable, timeToEnable, true); }

  std::vector<Ref<SceneObject>> ObjectsToEnable;
  std::vector<float> timeToEnable;
};
REGISTER_COMPONENT(EnableObjectAfterDelay);

/// Keeps its sphere off until the cupboard or door tagged "Fridge" has been opened once.
class EnableCakeObject : public Component {
 public:
  void OnCheck() const override { Require(Object().Get<SphereCollider>(), "EnableCakeObject needs a SphereCollider"); }

  void OnStarted() override {
    fridge_ = Scenes().FindByTag("Fridge");
    if (!IsFridgeOpen()) Object().Get<SphereCollider>()->SetEnabled(false);
  }

  void OnFrame() override {
    if (!fridge_ || !IsFridgeOpen()) return;
    Object().Get<SphereCollider>()->SetEnabled(true);
    fridge_ = nullptr;
  }

 private:
  bool IsFridgeOpen() const {
    if (const auto* cupboard = fridge_->Get<HingedProp>()) return cupboard->isDoorOpen;
    const auto* door = fridge_->Get<DoorManual>();
    return door && door->isOpen;
  }

  Ref<SceneObject> fridge_;
};
REGISTER_COMPONENT(EnableCakeObject);

/// Hides an object of its own name that touches its trigger, and so stands in for a part of the house.
class SecretDoor : public Component {
 public:
  void OnTriggerEntered(Collider& other) override {
    if (other.Object().Name() == Object().Name()) other.Object().SetActive(false);
  }
};
REGISTER_COMPONENT(SecretDoor);

/// Lets a clip's event switch its own object off.
class EffectHandling : public Component {
 public:
  static void Describe(Type<EffectHandling>& type) { type.Action("DisableObject", &EffectHandling::DisableObject); }
  void DisableObject() { Object().SetActive(false); }
};
REGISTER_COMPONENT(EffectHandling);

/// Frees an object from its parent a second after its own start.
class CatRepositioning : public Component {
 public:
  static void Describe(Type<CatRepositioning>& type) {
    type.Field("ShouldUnParentObject", &CatRepositioning::ShouldUnParentObject);
    type.Field("ObjectToUnParent", &CatRepositioning::ObjectToUnParent);
  }

  void OnStarted() override {
    if (ShouldUnParentObject) Schedule(&CatRepositioning::UnparentObject, 1);
  }

  bool ShouldUnParentObject = false;
  Ref<SceneObject> ObjectToUnParent;

 private:
  void UnparentObject() { ObjectToUnParent->SetParent(nullptr); }
};
REGISTER_COMPONENT(CatRepositioning);

}  // namespace fm

#include "interaction/approach/chokey.h"
#include "interaction/approach/swing.h"
#include "platform/platform.h"

namespace fm {

/// A cabinet that opens only if it is the one that holds the pictures.
class sideTable : public Chokey {
  bool OpensWhenEmpty() const override { return false; }
};
REGISTER_COMPONENT(sideTable);

/// Lifts a lid, and raises `pics` out of the chest to a local height of 1.6.
class FreezerScript : public Interactable {
 public:
  static void Describe(Type<FreezerScript>& type) {
    type.Base<Interactable>();
    type.Field("pics", &FreezerScript::pics).Required();
    type.Field("door", &FreezerScript::door).Required();
  }

  Ref<SceneObject> pics, door;

 private:
  void OnInteraction() override {
    SetZoneEnabled(false);
    ShowButton(false);
    Swing(*door, {-90, 0, 0});
    Tweens().MoveTo(*pics, {0, 1.6f, 0}, {.local = true});
  }
};
REGISTER_COMPONENT(FreezerScript);

/// Raises a cover, `mObject`, to a local height of 4, and shows what it hid.
class SecretObject : public Interactable {
 public:
  static void Describe(Type<SecretObject>& type) {
    type.Base<Interactable>();
    type.Field("HiddenObject", &SecretObject::HiddenObject);
  }

  Ref<SceneObject> HiddenObject;

 private:
  void OnInteraction() override {
    if (HiddenObject) HiddenObject->SetActive(true);
    SetZoneEnabled(false);
    ShowButton(false);
    const Vec3 rest = mObject->LocalPosition();
    Tweens().MoveTo(*mObject, {rest.x, 4, rest.z}, {.local = true});
  }
};
REGISTER_COMPONENT(SecretObject);

}  // namespace fm

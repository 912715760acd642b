#include "core/game_manager.h"
#include "interaction/approach/button_zone.h"
#include "interaction/approach/interactable.h"
#include "interaction/approach/swing.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

/// A door whose press has only the base reaction.
class LockedDoor : public Interactable {};
REGISTER_COMPONENT(LockedDoor);

/// Offers its button only to a player who has the key. What opens is up to what the level puts on the button.
class DoorOpenByCrowBar : public KeyedInteractable {
  void OnPlayerCameraEnter(SceneObject& camera) override {
    GameManager::Instance->playerCam = &camera;
    if (!Accepts()) return;
    ShowButtonAncestor(1, true);
    OfferButton();
  }

  void OnPlayerCameraExit() override {
    ShowButtonAncestor(1, false);
    WithdrawButton();
  }

  void OnInteraction() override {
    ShowButton(false);
    ShowButtonAncestor(1, false);
  }
};
REGISTER_COMPONENT(DoorOpenByCrowBar);

/// Two leaves that a key opens, about their local Z, to show what is behind them.
class JamWindow : public KeyedInteractable {
 public:
  static void Describe(Type<JamWindow>& type) {
    type.Base<KeyedInteractable>();
    type.Field("doorleft", &JamWindow::doorleft).Required();
    type.Field("doorRigh", &JamWindow::doorRigh).Required();
    type.Field("hiddenObject", &JamWindow::hiddenObject).Required();
    type.Field("tempObj", &JamWindow::tempObj);
    type.Field("openWindowSound", &JamWindow::openWindowSound);
  }

  Ref<SceneObject> doorleft, doorRigh;
  /// Opening shows the one and hides the other.
  Ref<SceneObject> hiddenObject, tempObj;
  Ref<AudioSource> openWindowSound;

 private:
  void OnInteraction() override {
    ShowButton(false);
    if (openWindowSound) openWindowSound->Play();
    Swing(*doorleft, {0, 0, -90});
    Swing(*doorRigh, {0, 0, 90});
    SetZoneEnabled(false);
    hiddenObject->SetActive(true);
    if (tempObj) tempObj->SetActive(false);
  }
};
REGISTER_COMPONENT(JamWindow);

/// Slides the mat, `mObject`, to a local X of 3 and shows the key.
class KeyBeneathDoorMat : public Interactable {
 public:
  static void Describe(Type<KeyBeneathDoorMat>& type) {
    type.Base<Interactable>();
    type.Field("key", &KeyBeneathDoorMat::key).Required();
  }

  void OnCheck() const override {
    Interactable::OnCheck();
    Require(mObject, "mObject, the mat, is missing");
  }

  Ref<SceneObject> key;

 private:
  void OnInteraction() override {
    ShowButton(false);
    SetZoneEnabled(false);
    const Vec3 rest = mObject->LocalPosition();
    Tweens().MoveTo(*mObject, {3, rest.y, rest.z}, {.local = true});
    key->SetActive(true);
  }
};
REGISTER_COMPONENT(KeyBeneathDoorMat);

/// A lever that opens a secret door a second after it is pulled. It grants no key.
class DoorLiver : public Collectable {
 public:
  static void Describe(Type<DoorLiver>& type) {
    type.Base<Collectable>();
    type.Field("secretDoor", &DoorLiver::secretDoor).Required();
    type.Field("panel", &DoorLiver::panel).Required();
  }

  void onCollection() override {
    if (interactionBtn) interactionBtn->SetActive(false);
    Swing(*panel, {-38, 0, 0});
    Schedule(&DoorLiver::openDoor, 1);
  }

  Ref<SceneObject> secretDoor, panel;

 private:
  void openDoor() { Swing(*secretDoor, kCabinetOpen); }
};
REGISTER_COMPONENT(DoorLiver);

/// Swings a door open when it is told to.
class door_op : public Component {
 public:
  static void Describe(Type<door_op>& type) {
    type.Field("door", &door_op::door).Required();
    type.Action("open", &door_op::open);
  }
  void open() { Swing(*door, kCabinetOpen); }

  Ref<SceneObject> door;
};
REGISTER_COMPONENT(door_op);

}  // namespace fm

#include "characters/teacher/alert_component.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"

namespace fm {

// Each of these acts when its object is switched on.

/// Plays the radio for ten seconds, shows `NextPoint`, and switches its own grandparent off.
class TurnRadioOn : public Component {
 public:
  static void Describe(Type<TurnRadioOn>& type) {
    type.Field("Radio", &TurnRadioOn::Radio).Required();
    type.Field("NextPoint", &TurnRadioOn::NextPoint).Required();
  }

  void OnCheck() const override {
    Require(Object().Parent() && Object().Parent()->Parent(), "TurnRadioOn needs a grandparent");
  }

  void OnEnabled() override {
    Radio->SetEnabled(true);
    Radio->Play();
    NextPoint->SetActive(true);
    Schedule(&TurnRadioOn::Disable, 10);
    Object().Parent()->Parent()->SetActive(false);
  }

  Ref<AudioSource> Radio;
  Ref<SceneObject> NextPoint;

 private:
  void Disable() { Radio->Stop(); }
};
REGISTER_COMPONENT(TurnRadioOn);

/// Lights the match after a second and the clothes two seconds later, and then switches its own parent off.
class FireClothes : public Component {
 public:
  static void Describe(Type<FireClothes>& type) {
    type.Field("MatchStickFire", &FireClothes::MatchStickFire).Required();
    type.Field("ClothesFire", &FireClothes::ClothesFire).Required();
  }
  void OnCheck() const override { Require(Object().Parent(), "FireClothes needs a parent"); }
  void OnEnabled() override { Schedule(&FireClothes::TurnOnFire, 1); }

  Ref<SceneObject> MatchStickFire, ClothesFire;

 private:
  void TurnOnFire() {
    MatchStickFire->SetActive(true);
    Schedule(&FireClothes::BurnClothes, 2);
  }

  void BurnClothes() {
    ClothesFire->SetActive(true);
    Object().Parent()->SetActive(false);
  }
};
REGISTER_COMPONENT(FireClothes);

/// Swaps the pizza for a burnt one after a second.
class ActiveBurnPizza : public Component {
 public:
  static void Describe(Type<ActiveBurnPizza>& type) {
    type.Field("FinePizza", &ActiveBurnPizza::FinePizza).Required();
    type.Field("BurnedPizza", &ActiveBurnPizza::BurnedPizza).Required();
  }
  void OnEnabled() override { Schedule(&ActiveBurnPizza::BurnPizza, 1); }

  Ref<SceneObject> FinePizza, BurnedPizza;

 private:
  void BurnPizza() {
    FinePizza->SetActive(false);
    BurnedPizza->SetActive(true);
  }
};
REGISTER_COMPONENT(ActiveBurnPizza);

/// Flings its body towards `ForceDirection`.
class AddForceOnMouseTrap : public Component {
 public:
  static void Describe(Type<AddForceOnMouseTrap>& type) {
    type.Field("ForceDirection", &AddForceOnMouseTrap::ForceDirection).Required();
    type.Field("DelayToThrow", &AddForceOnMouseTrap::DelayToThrow).AtLeast(0);
    type.Field("fmode", &AddForceOnMouseTrap::fmode);
  }
  void OnCheck() const override { Require(Object().Get<RigidBody>(), "AddForceOnMouseTrap needs a RigidBody"); }
  void OnEnabled() override { Start(Throw()); }

  Ref<SceneObject> ForceDirection;
  float DelayToThrow = 0;  // seconds
  ForceMode fmode = ForceMode::Force;

 private:
  Routine Throw() {
    co_await Seconds(DelayToThrow);
    Object().SetParent(nullptr);
    RigidBody& body = *Object().Get<RigidBody>();
    body.isKinematic = false;
    body.AddForce(220.0f * Normalized(ForceDirection->Position() - Object().Position()), fmode);
    body.useGravity = true;
  }
};
REGISTER_COMPONENT(AddForceOnMouseTrap);

/// Sets the teacher on the player, in a chase that she never gives up.
class EnableTeacherChase : public Component {
 public:
  void OnEnabled() override {
    const GameManager& hub = *GameManager::Instance;
    hub.alertComponent->StopLookingForTarget();
    hub.neighbourController->Alert(hub.player, true);
  }
};
REGISTER_COMPONENT(EnableTeacherChase);

/// Puts the player on `Point`.
class SetPlayerPosition : public Component {
 public:
  static void Describe(Type<SetPlayerPosition>& type) { type.Field("Point", &SetPlayerPosition::Point).Required(); }

  void OnEnabled() override {
    Point->SetActive(true);
    GameManager::Instance->player->SetPosition(Point->Position());
    Point->SetActive(false);
  }

  Ref<SceneObject> Point;
};
REGISTER_COMPONENT(SetPlayerPosition);

/// Hides another object.
class OffDummyObject : public Component {
 public:
  static void Describe(Type<OffDummyObject>& type) {
    type.Field("DummyObject", &OffDummyObject::DummyObject).Required();
  }
  void OnEnabled() override { DummyObject->SetActive(false); }

  Ref<SceneObject> DummyObject;
};
REGISTER_COMPONENT(OffDummyObject);

}  // namespace fm

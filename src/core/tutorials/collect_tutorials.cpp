/*
 * Runs two guided lessons that start when the player's camera enters an interactable.
 * TutorialCollect freezes the player, turns the view, offers a button after a second and releases
 * him when it is pressed. ToolCollectionTutorial offers its pick-up at once, stops him if the
 * collect tutorial reads 0, and after the pick-up starts the turning exercise. That exercise ends
 * in ActionAfterRotateTutorial, which gives back his walking.
 */
#include "characters/player/look_camera.h"
#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "interaction/approach/swing.h"
#include "interaction/approach/tool_collection.h"
#include "interaction/surroundings.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

/// Holds the player and turns him to `mObject`, until he has pressed its button. It picks nothing up.
class TutorialCollect : public Interactable {
 public:
  static void Describe(Type<TutorialCollect>& type) {
    type.Base<Interactable>();
    type.Field("rotateJoystickTutorial", &TutorialCollect::rotateJoystickTutorial).Required();
  }

  Ref<SceneObject> rotateJoystickTutorial;

 private:
  static void HoldPlayer(bool held) {
    PlayerController& player = Surroundings::Player();
    // His speed alone would not hold him: it ramps up again.
    held ? player.StopPlayerMovement() : player.ResumePlayerMovement();
    // Release sets a fixed speed of 3, not the one he had before the hold.
    player.movementController->movementSpeed = held ? 0 : 3;
    player.lookCamera->SetEnabled(!held);
  }

  void OnPlayerCameraEnter(SceneObject& camera) override {
    // std::exchange returns the old value while setting the new one, so the first entry passes and
    // later ones return here.
    if (std::exchange(isTriggered_, true)) return;
    HoldPlayer(true);
    TurnView(camera, mObject->Position());
    Start(OfferWhenTurned());
  }

  Routine OfferWhenTurned() {
    // A fixed wait, which does not ask whether the turn has finished. As a routine it leaves the
    // game running meanwhile.
    co_await Seconds(1);
    if (PreferenceManager::getKeyTutorialValue() != 0) OfferButton();
  }

  void OnInteraction() override {
    Constant::LogDesignEvent("Tutorial:Step3");
    ShowButton(false);
    rotateJoystickTutorial->SetActive(true);
    HoldPlayer(false);
  }

  bool isTriggered_ = false;
};
REGISTER_COMPONENT(TutorialCollect);

/// A first pick-up, after which the player must turn until he sees `target`; see `ActionAfterRotateTutorial`.
class ToolCollectionTutorial : public ToolCollection {
 public:
  static void Describe(Type<ToolCollectionTutorial>& type) {
    type.Base<ToolCollection>();
    type.Field("target", &ToolCollectionTutorial::target).Required();
  }

  void OnCheck() const override {
    ToolCollection::OnCheck();
    // OnPlayerCameraEnter uses the sphere and the first child without testing them, so both must
    // be established here.
    Require(Sphere() && mObject->ChildCount() > 0, "objCol must be a SphereCollider, and mObject needs a child");
  }

  Ref<MeshRenderer> target;

 private:
  // Null when the collider has another shape.
  SphereCollider* Sphere() const { return dynamic_cast<SphereCollider*>(objCol.Get()); }

  void OnPlayerCameraEnter(SceneObject& camera) override {
    // Comes before the tutorial test, so the tool can still be collected once the lesson no longer
    // applies.
    OfferButton();
    if (PreferenceManager::getCollectTutorial() != 0) return;
    Constant::LogDesignEvent("CollectionTutorial:Start");
    Sphere()->radius = 9;  // so that turning cannot take the camera out of it
    TurnView(*camera.Parent(), mObject->Child(0).Position());
    Surroundings::Player().StopPlayerMovement();
  }

  void OnInteraction() override {
    Constant::LogDesignEvent("CollectionTutorial:End");
    ToolCollection::OnInteraction();
    // The exercise waits 1.5 seconds after the pick-up, which the base class has handled by then.
    Schedule(&ToolCollectionTutorial::ActionForRotateTutorial, 1.5f);
  }

  void ActionForRotateTutorial() {
    Constant::LogDesignEvent("RotateTutorial:Start");
    target->SetEnabled(true);
    Surroundings::Hud().ShowRotateTutorialScreen();
    // Gives back turning only; walking must wait until the player has found `target`.
    Surroundings::Player().ResumePlayerRotation();
  }
};
REGISTER_COMPONENT(ToolCollectionTutorial);

}  // namespace fm

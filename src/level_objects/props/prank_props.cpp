/*
 * Small props that react to a press: a sheet cut into a ghost or a door, pictures, a stone, and a
 * call to the teacher. Most of the work is done at once by switching objects on or off; the
 * cutting alone runs as a routine, because it has to wait for an animation. Which fields a prop
 * needs can depend on its flags, so read the flag before leaving a field empty.
 */
#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utility/object_lists.h"
#include "interaction/approach/interactable.h"
#include "interaction/approach/swing.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// Cuts the sheet, `mObject`, into a ghost; or, unless `papercutting`, only swings a door open.
class PaperCutting : public Interactable {
 public:
  static void Describe(Type<PaperCutting>& type) {
    type.Base<Interactable>();
    type.Field("papercutting", &PaperCutting::papercutting);
    type.Field("scissor", &PaperCutting::scissor);
    type.Field("GhostPaper", &PaperCutting::GhostPaper);
    type.Field("door", &PaperCutting::door);
    type.Field("cuttingSound", &PaperCutting::cuttingSound);
  }

  // The two modes need different objects, which `Required` on single fields cannot express. With
  // these checks met, `OnInteraction` and `Cut` can use their objects without testing them again;
  // `cuttingSound` stays optional and is tested where it plays.
  void OnCheck() const override {
    Interactable::OnCheck();
    Require(!papercutting || (scissor && GhostPaper && mObject), "cutting needs scissor, GhostPaper and mObject");
    Require(papercutting || door, "without papercutting it needs a door");
  }

  bool papercutting = false;
  /// The cutting lasts as long as its first state.
  Ref<Animator> scissor;
  Ref<SceneObject> GhostPaper, door;
  Ref<AudioSource> cuttingSound;

 private:
  void OnInteraction() override {
    ShowButton(false);
    if (papercutting) {
      // The rest happens over time in `Cut`; returning here keeps the door and its sound out of
      // this mode.
      Start(Cut());
      return;
    }
    Swing(*door, kCabinetOpen);
    if (cuttingSound) cuttingSound->Play();
  }

  // Swaps the sheet for the ghost only when the scissors have finished. The zone is off for the
  // whole of the cutting, and goes back on as the last step, when the swap is complete.
  Routine Cut() {
    SetZoneEnabled(false);
    scissor->Object().SetActive(true);
    // The scissors are switched on before their state is read, and the length is taken once. A
    // clip of two seconds, for example, delays the swap by two seconds.
    co_await Seconds(scissor->StateLength(scissor->StateName()));
    mObject->SetActive(false);
    scissor->Object().SetActive(false);
    GhostPaper->SetActive(true);
    SetZoneEnabled(true);
  }
};
REGISTER_COMPONENT(PaperCutting);

/// The base reaction, which also takes two pictures down.
class SwapPictures : public Interactable {
 public:
  static void Describe(Type<SwapPictures>& type) {
    type.Base<Interactable>();
    type.Field("pictureThree", &SwapPictures::pictureThree);
    type.Field("pictureFour", &SwapPictures::pictureFour);
  }

  Ref<SceneObject> pictureThree, pictureFour;

 private:
  void OnInteraction() override {
    Interactable::OnInteraction();
    SetAllActive({pictureThree, pictureFour}, false);
  }
};
REGISTER_COMPONENT(SwapPictures);

/// The base reaction, which also starts the animator that throws a stone.
class Thorw_Stone : public Interactable {
 public:
  static void Describe(Type<Thorw_Stone>& type) {
    type.Base<Interactable>();
    type.Field("Rock", &Thorw_Stone::Rock).Required();
    type.Field("RockHighlighter", &Thorw_Stone::RockHighlighter);
  }

  Ref<Animator> Rock;
  Ref<SceneObject> RockHighlighter;

 private:
  void OnInteraction() override {
    Interactable::OnInteraction();
    if (RockHighlighter) RockHighlighter->SetActive(false);
    SoundManager::Play(SoundEfect::CARD_COLLECTION);
    // Enabling the animator is what starts the throw, so it has to be disabled in the level until
    // the press.
    Rock->SetEnabled(true);
  }
};
REGISTER_COMPONENT(Thorw_Stone);

/// Its button does nothing of its own; `CallEnemy` heads the teacher for a way point.
class Apply_Interactable : public Interactable {
 public:
  static void Describe(Type<Apply_Interactable>& type) {
    type.Base<Interactable>();
    type.Field("TargetObject", &Apply_Interactable::TargetObject);
    type.Field("TargetPoint", &Apply_Interactable::TargetPoint);
    type.Field("PlayAnimation", &Apply_Interactable::PlayAnimation);
    type.Action("CallEnemy", &Apply_Interactable::CallEnemy);
  }

  // Both parts are optional: without `PlayAnimation` nothing is hidden, and without a
  // `TargetPoint` nobody is called. `TargetObject` is read only when `PlayAnimation` is set, and
  // must be filled in then.
  void CallEnemy() {
    if (PlayAnimation) TargetObject->SetActive(false);
    if (!TargetPoint) return;
    // The collider goes on before she is sent, so the point is ready when she arrives.
    TargetPoint->Object().Get<BoxCollider>()->SetEnabled(true);
    GameManager::Instance->wayPointMovement->navAgent->SetDestination(TargetPoint->Object().Position());
  }

  Ref<SceneObject> TargetObject;
  Ref<WayPoint> TargetPoint;
  /// The call hides `TargetObject`.
  bool PlayAnimation = false;

 private:
  // Left empty on purpose to keep the base reaction from running.
  void OnInteraction() override {}

  // Offers the button at once and does not call the base version.
  void OnPlayerCameraEnter(SceneObject& /*camera*/) override {
    Log::Write("Overided called");
    OfferButton();
  }
};
REGISTER_COMPONENT(Apply_Interactable);

}  // namespace fm

/*
 * Places a paper, and then runs the extra effects that a constant table lists for the key of the
 * place. A press first goes through the base class, which frees the player and closes the place;
 * then the paper is shown and the table is searched. The teacher's routine and the mower are
 * looked up globally at that moment, so no field here links to them.
 */
#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "interaction/timed_switch.h"
#include "level_objects/pranks/prank_place.h"
#include "level_objects/zones/angry_animation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

namespace {

/// What placing does for one key, beyond showing the paper.
struct Effects {
  int key;
  bool removesPaper = false;
  bool showsCamera = false;
  bool armsReactions = false;
  bool sendsTeacher = false;
  bool hidesMower = false;
};

// A flag left out of a row stays false, so key 41 only arms the reactions. Keep each key to one
// row, since the search stops at the first match, and name the flags in the order of their
// declaration, as C++ demands.
constexpr Effects kEffects[] = {
    {.key = 41, .armsReactions = true},
    {.key = 45, .armsReactions = true, .sendsTeacher = true},
    {.key = 46, .removesPaper = true, .showsCamera = true, .sendsTeacher = true},
    {.key = 47, .removesPaper = true, .showsCamera = true, .armsReactions = true, .sendsTeacher = true},
    {.key = 48, .showsCamera = true, .armsReactions = true, .sendsTeacher = true},
    {.key = 49, .removesPaper = true, .showsCamera = true, .armsReactions = true, .sendsTeacher = true},
    {.key = 50, .showsCamera = true, .armsReactions = true, .sendsTeacher = true},
    {.key = 51, .showsCamera = true, .armsReactions = true, .sendsTeacher = true, .hidesMower = true},
    {.key = 52, .showsCamera = true, .armsReactions = true, .sendsTeacher = true},
};

// Sets her destination and turns her body towards it. With no way points she is left as she is.
void SendToFirstWayPoint() {
  const WayPointMovement& routine = *GameManager::Instance->wayPointMovement;
  if (routine.wayPointsData.empty()) return;
  const Vec3 place = routine.wayPointsData.front()->Object().Position();
  routine.navAgent->SetDestination(place);
  // Level, or a point on another floor would tip her over.
  routine.body->LookAt({place.x, routine.body->Position().y, place.z});
}

// Switches off the renderer alone, so the mower vanishes while its object stays active. Without
// the tagged object or its renderer, nothing happens.
void HideMower() {
  const SceneObject* mower = Scenes().FindByTag("MowingMachine");
  if (auto* renderer = mower ? mower->Get<MeshRenderer>() : nullptr) renderer->SetEnabled(false);
}

}  // namespace

/// A prank place that shows `paper`. Its key says what else happens; it never wins by itself.
class GhostPaperPlacement : public PrankPlace {
 public:
  static void Describe(Type<GhostPaperPlacement>& type) {
    type.Base<PrankPlace>();
    type.Field("paper", &GhostPaperPlacement::paper).Required();
    type.Field("CinematicCamera", &GhostPaperPlacement::CinematicCamera);
    type.Field("targetBtn2", &GhostPaperPlacement::targetBtn2);
  }

  Ref<SceneObject> paper, CinematicCamera;
  /// Shown when the player comes with the key.
  Ref<SceneObject> targetBtn2;

 private:
  void OnPlayerCameraEnter(SceneObject& camera) override {
    PrankPlace::OnPlayerCameraEnter(camera);
    // `Accepts` turns false once a keyed prank is placed, so a later visit does not bring this
    // button back.
    if (targetBtn2 && Accepts()) targetBtn2->SetActive(true);
  }

  void OnInteraction() override {
    PlaceAndRetire();
    paper->SetActive(true);
    const auto* effects = std::ranges::find(kEffects, DependencyObjectId, &Effects::key);
    // A key outside the table, such as 42, ends here with just the paper shown. Key 46 goes on:
    // the paper goes after two seconds, the camera is shown and the teacher is sent, but no
    // reactions are armed.
    if (effects == std::end(kEffects)) return;
    if (effects->removesPaper) Start(SwitchAfter(paper, 2, false));
    if (effects->showsCamera && CinematicCamera) CinematicCamera->SetActive(true);
    if (effects->armsReactions) AngryAnimation::ArmWayPoints();
    if (effects->sendsTeacher) SendToFirstWayPoint();
    if (effects->hidesMower) HideMower();
  }
};
REGISTER_COMPONENT(GhostPaperPlacement);

}  // namespace fm

#include "characters/triggers/teacher_trigger.h"
#include "core/game_manager.h"
#include "core/state/preference_manager.h"
#include "interaction/approach/interactable.h"
#include "level_objects/zones/angry_animation.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"

namespace fm {

/// The can that the player needs for `VandalizeFloor` and `Vandalize`. Each level starts without it.
class SprayPaint : public Interactable {
 public:
  void OnDestroyed() override { PreferenceManager::paintSpray = false; }

 private:
  void OnInteraction() override {
    Interactable::OnInteraction();
    PreferenceManager::paintSpray = true;
  }
};
REGISTER_COMPONENT(SprayPaint);

/// Shows the paint, if the player has the can.
class VandalizeFloor : public Interactable {
 public:
  static void Describe(Type<VandalizeFloor>& type) {
    type.Base<Interactable>();
    type.Field("vandelize", &VandalizeFloor::vandelize).Required();
    type.Field("mordraReaction", &VandalizeFloor::mordraReaction);
    type.Field("ShouldUpdateHint", &VandalizeFloor::ShouldUpdateHint);
  }

  Ref<SceneObject> vandelize;
  /// Shown with the paint in the first episode, but for level 7, where her way points react instead.
  Ref<SceneObject> mordraReaction;
  /// A press hides the button.
  bool ShouldUpdateHint = false;

 private:
  void OnInteraction() override {
    const bool isFirstEpisode = Constant::CurrEP == 1;
    const bool usesWayPoints = isFirstEpisode && Constant::CurrLevel == 7;
    if (PreferenceManager::paintSpray) {
      vandelize->SetActive(true);
      if (isFirstEpisode && !usesWayPoints && mordraReaction) mordraReaction->SetActive(true);
    }
    if (ShouldUpdateHint) ShowButton(false);
    if (usesWayPoints) AngryAnimation::ArmWayPoints();
  }
};
REGISTER_COMPONENT(VandalizeFloor);

/// Stops the teacher in her tracks.
class VandalizeFloorReaction : public TeacherTrigger {
 public:
  static void Describe(Type<VandalizeFloorReaction>& type) {
    type.Action("LevelComplete", &VandalizeFloorReaction::LevelComplete);
  }
  void LevelComplete() { GameManager::Instance->ShowLevelWin(); }

 private:
  void OnTeacherEntered(SceneObject& teacher) override { teacher.Get<NavAgent>()->speed = 0; }
};
REGISTER_COMPONENT(VandalizeFloorReaction);

/// Lets her walk on, and wins only when it is told to.
class VandalizeReaction : public VandalizeFloorReaction {
  void OnTeacherEntered(SceneObject& /*teacher*/) override {}
};
REGISTER_COMPONENT(VandalizeReaction);

/// Wins five seconds after the player has come with the can.
class Vandalize : public Component {
 public:
  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag(Constant::TAG::PLAYER_CAM) || !PreferenceManager::paintSpray) return;
    GameManager::Instance->Schedule(&GameManager::ShowLevelWin, 5);
  }
};
REGISTER_COMPONENT(Vandalize);

}  // namespace fm

/*
 * Runs a cut scene in which CinematicCamera is turned to the target every frame. Enabling it
 * switches the teacher's own camera object and the HUD items off. A collider tagged as the enemy
 * brings her camera object back and ends the scene, while a thrown blanket moves the stare to
 * another target.
 */
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

/// A cut scene's camera, which stares at a target until the teacher comes into this trigger.
class LookAtTargetUpdated : public Component {
 public:
  static void Describe(Type<LookAtTargetUpdated>& type) {
    type.Field("target", &LookAtTargetUpdated::target);
    type.Field("CinematicCamera", &LookAtTargetUpdated::CinematicCamera).Required();
  }

  void OnEnabled() override {
    // With no target there is no scene to show, so her camera and the HUD stay as they are.
    if (!target) return;
    TeacherRig().SetActive(false);
    GameManager::Instance->mhud->ToggleHudItems(false);
  }

  void OnFrame() override {
    if (target) CinematicCamera->LookAt(target->Position());
  }

  void OnTriggerEntered(Collider& other) override {
    if (other.HasTag(Constant::TAG::ENEMY)) {
      TeacherRig().SetActive(true);
      // Her camera object is already on by now, so the two overlap for half a second.
      Schedule([this] { CinematicCamera->SetActive(false); }, 0.5f);
    } else if (other.HasTag("ThrownBlanket")) {
      target = Scenes().FindByTag("MordraBody");
      Tweens().ShakeRotation(*CinematicCamera, Vec3(3), {.time = 0.5f});
    }
  }

  Ref<SceneObject> target;
  Ref<SceneObject> CinematicCamera;

 private:
  static SceneObject& TeacherRig() { return *GameManager::Instance->wayPointMovement->SecondaryCamera; }
};

REGISTER_COMPONENT(LookAtTargetUpdated);

}  // namespace fm

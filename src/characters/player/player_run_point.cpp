#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// Switched on, it takes the controls and runs the player in a straight line into its trigger.
class PlayerRunPoint : public Component {
 public:
  static void Describe(Type<PlayerRunPoint>& type) {
    type.Field("objectToShowOnReach", &PlayerRunPoint::objectToShowOnReach);
    type.Field("waitBeforeShow", &PlayerRunPoint::waitBeforeShow).AtLeast(0);
    type.Field("waitBeforeExec", &PlayerRunPoint::waitBeforeExec).AtLeast(0);
  }

  void OnEnabled() override { Schedule(&PlayerRunPoint::StartRun, waitBeforeExec); }

  void OnTriggerEntered(Collider& other) override {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    CancelCall(&PlayerRunPoint::StartRun);  // he may be there before the run begins
    Movement().isAutonomousRun = false;
    Schedule(&PlayerRunPoint::Arrive, waitBeforeShow);
    Object().SetActive(false);
  }

  Ref<SceneObject> objectToShowOnReach;
  float waitBeforeShow = 0;     // seconds from his arrival until he has the controls back
  float waitBeforeExec = 0.5f;  // seconds before the run

 private:
  static MovementController& Movement() { return *GameManager::Instance->playerController->movementController; }

  static void GiveControls(bool given) {
    GameManager& hub = *GameManager::Instance;
    hub.IsInputAllowed = given;
    hub.mhud->ToggleHudItems(given);
    hub.mhud->ToggleInventoryTrayCanvas(given);
    hub.mhud->Toggle_MovementControls(given);
  }

  void StartRun() {
    GiveControls(false);
    MovementController& movement = Movement();
    movement.isAutonomousRun = true;
    const Quat facing = LookRotation(Flat(Object().Position() - movement.Object().Position()));
    movement.Object().SetRotation(facing);
    // He runs the way that he looks.
    movement.mainCamera->Parent()->SetRotation(facing);
  }

  void Arrive() {
    GiveControls(true);
    if (objectToShowOnReach) objectToShowOnReach->SetActive(true);
  }
};

REGISTER_COMPONENT(PlayerRunPoint);

}  // namespace fm

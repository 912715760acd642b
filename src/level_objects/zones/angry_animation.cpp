/*
 * Reacts to the teacher walking into a trigger by scheduling the win in two of the levels, with a
 * change of camera in one of them. ArmWayPoints prepares the triggers along her route.
 */
#include "level_objects/zones/angry_animation.h"

#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "level_objects/pranks/bottle_mixing.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {

REGISTER_COMPONENT(AngryAnimation);

void AngryAnimation::Describe(Type<AngryAnimation>& type) { type.Field("camToOff", &AngryAnimation::camToOff); }

void AngryAnimation::ArmWayPoints() {
  for (const WayPoint* point : GameManager::Instance->wayPointMovement->wayPointsData) {
    // Each way point must have a BoxCollider, while an AngryAnimation is optional.
    point->Object().Get<BoxCollider>()->SetEnabled(true);
    if (auto* reaction = point->Object().Get<AngryAnimation>()) reaction->SetEnabled(true);
  }
}

void AngryAnimation::OnTeacherEntered(SceneObject& /*teacher*/) {
  GameManager& hub = *GameManager::Instance;
  // Level 5 needs the mixture for both the camera change and the win; level 3 wins without either.
  const bool tastesMixture = Constant::CurrLevel == 5 && BottleMixing::IsMixed();
  if (tastesMixture) {
    hub.neighbourController->secondaryCamera->SetActive(true);
    if (camToOff) camToOff->SetActive(false);
    if (auto* camera = hub.wayPointMovement->SecondaryCamera->GetInChildren<Camera>()) camera->fieldOfView = 30;
  }
  // Timed on the hub, so the win is not tied to this component.
  if (tastesMixture || Constant::CurrLevel == 3) hub.Schedule(&GameManager::ShowLevelWin, 5);
}

}  // namespace fm

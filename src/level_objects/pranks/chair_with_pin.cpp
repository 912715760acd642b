#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "core/state/constant.h"
#include "level_objects/pranks/prank_place.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"

namespace fm {

/// A prank place with the base reaction: its timed lists and its win.
class ChairWithPin : public PrankPlace {
 public:
  static void Describe(Type<ChairWithPin>& type) {
    type.Base<PrankPlace>();
    type.Field("backwardArrows", &ChairWithPin::backwardArrows);
    type.Field("ForwardArrows", &ChairWithPin::ForwardArrows);
    type.Field("hideBackTutorial", &ChairWithPin::hideBackTutorial);
    type.Field("vandalizeEffect", &ChairWithPin::vandalizeEffect);
    type.Field("DestinationWaypoint", &ChairWithPin::DestinationWaypoint);
  }

  /// In a first level, these lead the player out again.
  Ref<SceneObject> backwardArrows, ForwardArrows, hideBackTutorial;
  /// Shown in an eighth level.
  Ref<SceneObject> vandalizeEffect;
  /// In a first level, giving one arms all of her way points.
  Ref<WayPoint> DestinationWaypoint;

 private:
  void OnRotateComplete() override {
    Log::Write("Overided called");
    OfferButton();
  }

  void OnInteraction() override {
    Interactable::OnInteraction();
    MarkPlaced();
    if (Constant::CurrLevel == 8 && vandalizeEffect) vandalizeEffect->SetActive(true);
    if (Constant::CurrLevel != 1) return;
    Schedule(&ChairWithPin::RotateObject, 1.2f);
    Constant::LogDesignEvent("Tutorial:Step5");
    if (!DestinationWaypoint) return;
    for (const WayPoint* point : GameManager::Instance->wayPointMovement->wayPointsData) {
      point->Object().Get<BoxCollider>()->SetEnabled(true);
    }
  }

  void RotateObject() {
    if (backwardArrows) backwardArrows->SetActive(true);
    if (ForwardArrows) ForwardArrows->SetActive(false);
    if (hideBackTutorial) hideBackTutorial->SetActive(true);
  }
};
REGISTER_COMPONENT(ChairWithPin);

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class DoorManual;
class InteractableItem;
class InteractableMultiplayer;
class ItemPlacer;

/// Finds out what the player is looking at, with one ray from the middle of the view, lights the crosshair for it and
/// binds the interact button to it. A placer that takes the held item comes first, then a prop, an item and a door.
/// Looking at the teacher with something in hand that hurts her binds the throw, which stays bound until the view
/// meets nothing or meets her with nothing to throw.
class InteractionWithView : public Component {
 public:
  static void Describe(Type<InteractionWithView>& type);

  virtual void Toggle_CheckingWith_View(bool b);
  void CheckWithRaycast();
  Ray GetViewFromCamera() const;

  void NullifyPickable();
  void NullifyPlacer();
  void NullifyDoor();
  /// Binds the throw to the interact button, or releases it.
  void OnDetectedForThrow(bool b);

  void OnStarted() override { Toggle_CheckingWith_View(true); }

  Ref<SceneObject> objectUnderView;
  /// The item or prop under view.
  Ref<InteractableItem> interactableItem;
  Ref<ItemPlacer> itemPlacer;
  Ref<DoorManual> doorScript;
  Ref<InteractableMultiplayer> giftBoxScript;
  Vec3 observingPoint{0};
  LayerMask layerContainingObjects;
  bool isCheckingWithView = false;
  float viewDistance = 3;
  float CheckingRoutineWait = 0.1f;  // seconds
  /// The placer under view takes the held item.
  bool IsPlacerMatched = false;

 protected:
  virtual void OfferThrow(bool b);

 private:
  struct Targets;

  Routine KeepChecking();
  Targets TargetsAlong(const Ray& ray, float reach) const;
  static Targets TargetsOn(SceneObject& object);
  void Release(const Targets& kept);
  void Bind(const Targets& targets);
  void NullifyGiftBox();
  static void ShowCrosshair(bool highlighted);

  bool isDetected = false;  // the throw is bound
  RoutineId checking_{};
};

}  // namespace fm

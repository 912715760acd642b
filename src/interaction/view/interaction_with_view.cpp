/*
 * Casts a ray from the camera at a steady interval and moves the interact button and the crosshair
 * over to whatever it meets. Each check sorts the hit into a Targets, then Release lets go of what
 * the last check bound and this one did not find, and Bind stores the new finds and offers them.
 * The Refs and flags of the component carry that state from one check to the next. In a match only
 * doors and gift boxes are looked for, and the match's screen takes the place of the HUD for the
 * crosshair.
 */
#include "interaction/view/interaction_with_view.h"

#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "interaction/doors/door_manual.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/inventory/items_holder.h"
#include "interaction/items/item_collection.h"
#include "interaction/placers/item_placer.h"
#include "interaction/props/environment_interactable.h"
#include "interaction/surroundings.h"
#include "level_objects/hits/item_hit_reaction.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "multiplayer/world/interactable_multiplayer.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"

namespace fm {

namespace {

/// The object that a collider stands for: its own, or the usable thing of which it is a part, such as a drawer's front.
SceneObject& OwnerOf(const Collider& collider) {
  const InteractableItem* whole = collider.Object().GetInParent<InteractableItem>();
  // A whole whose objectCollider is switched off does not claim its parts, so the hit counts for
  // the part's own object. One with no objectCollider set still claims them.
  const bool isOutOfUse = whole && whole->objectCollider && !whole->objectCollider->IsEnabled();
  return whole && !isOutOfUse ? whole->Object() : collider.Object();
}

}  // namespace

/// What one check has found that a tap could go to.
struct InteractionWithView::Targets {
  SceneObject* object = nullptr;
  Vec3 point{0};
  ItemPlacer* placer = nullptr;
  bool placerMatches = false;
  InteractableItem* item = nullptr;
  DoorManual* door = nullptr;
  bool isTeacher = false;
  bool canThrow = false;
  InteractableMultiplayer* giftBox = nullptr;
};

REGISTER_COMPONENT(InteractionWithView);

void InteractionWithView::Describe(Type<InteractionWithView>& type) {
  type.Field("layerContainingObjects", &InteractionWithView::layerContainingObjects);
  type.Field("viewDistance", &InteractionWithView::viewDistance).AtLeast(0);
  type.Field("CheckingRoutineWait", &InteractionWithView::CheckingRoutineWait).AtLeast(0);
  type.Field("objectUnderView", &InteractionWithView::objectUnderView);
  type.Field("IsPlacerMatched", &InteractionWithView::IsPlacerMatched);
}

void InteractionWithView::Toggle_CheckingWith_View(bool b) {
  isCheckingWithView = b;
  // Stopped in both cases, since switching on twice would otherwise leave two loops running.
  StopRoutine(checking_);
  if (b) {
    checking_ = Start(KeepChecking());
  } else {
    // Empty targets differ from anything still bound, so all of it is let go, the throw included.
    Release({});
    ShowCrosshair(false);
  }
}

Routine InteractionWithView::KeepChecking() {
  while (isCheckingWithView) {
    CheckWithRaycast();
    co_await Seconds(CheckingRoutineWait);
  }
}

Ray InteractionWithView::GetViewFromCamera() const {
  const Camera* camera = Camera::Main();
  const SceneObject& eye = camera ? camera->Object() : Surroundings::PlayerCamera();
  return {eye.Position(), eye.Forward()};
}

void InteractionWithView::CheckWithRaycast() {
  const Targets targets = TargetsAlong(GetViewFromCamera(), viewDistance);
  objectUnderView = targets.object;
  observingPoint = targets.point;
  // Releasing makes the button unusable, so it comes first.
  Release(targets);
  Bind(targets);
  // A placer that refuses the held item, or the teacher with nothing to throw at her, does not
  // light the crosshair by itself.
  ShowCrosshair(targets.placerMatches || targets.item || targets.door || targets.canThrow || targets.giftBox);
}

InteractionWithView::Targets InteractionWithView::TargetsAlong(const Ray& ray, float reach) const {
  const std::optional<RayHit> hit = Physics().Raycast(ray, reach, layerContainingObjects);
  if (!hit) return {};
  Targets found = TargetsOn(OwnerOf(*hit->collider));
  found.point = hit->point;
  return found;
}

InteractionWithView::Targets InteractionWithView::TargetsOn(SceneObject& object) {
  Targets found{.object = &object};
  if (Surroundings::MatchScreen()) {
    // Nothing else would change on the opponent's device too.
    found.door = object.GetInParent<DoorManual>();
    found.giftBox = object.Get<InteractableMultiplayer>();
    return found;
  }
  const InventoryManager* inventory = GameManager::Instance->inventoryManager;
  const ItemCollection* held = inventory ? inventory->currentItem.Get() : nullptr;
  auto* item = object.Get<ItemCollection>();
  // Only the object is reported, so a bound item or door is released while a bound throw stays.
  if (item && item->IsCarried()) return found;  // still on its way to the player

  found.placer = object.Get<ItemPlacer>();
  // Asked with empty hands too, when held is null. A placer that refuses is still reported, beside
  // the prop, item or door found below.
  found.placerMatches = found.placer && found.placer->CheckDependency(held);
  if (found.placerMatches) return found;

  // A prop that is disabled or not interactable does not end the search: an item on the same
  // object is tried next, then a door or the teacher.
  if (auto* prop = object.Get<EnvironmentInteractable>(); prop && prop->isInteractable && prop->IsEnabled()) {
    found.item = prop;
  } else if (item && item->isInteractable) {
    found.item = item;
  } else {
    found.door = object.GetInParent<DoorManual>();
    found.isTeacher = object.GetInParent<NeighbourController>() != nullptr;
    found.canThrow = found.isTeacher && held && held->Object().Get<ItemHitReaction>();
  }
  return found;
}

void InteractionWithView::Release(const Targets& kept) {
  // The match counts as well as the placer. If the held item changes while the same placer stays
  // in view, IsPlacerMatched goes from true to false, the button is switched off, and Bind then
  // reports the placer again without it.
  if (itemPlacer.Get() != kept.placer || IsPlacerMatched != kept.placerMatches) NullifyPlacer();
  if (interactableItem.Get() != kept.item) NullifyPickable();
  if (doorScript.Get() != kept.door) NullifyDoor();
  if (giftBoxScript.Get() != kept.giftBox) NullifyGiftBox();
  // The throw stays bound while he looks away from her at anything at all.
  if (!kept.object || (kept.isTeacher && !kept.canThrow)) OnDetectedForThrow(false);
}

// Runs in full on each check, even when nothing has changed. Going from one matching placer to
// another, Release has just switched the button off, and this switches it on again.
void InteractionWithView::Bind(const Targets& targets) {
  itemPlacer = targets.placer;
  IsPlacerMatched = targets.placerMatches;
  interactableItem = targets.item;
  doorScript = targets.door;
  giftBoxScript = targets.giftBox;

  if (itemPlacer) itemPlacer->OnDetected(true);
  if (IsPlacerMatched) Surroundings::Hud().Toggle_Interact_Btn(true);
  if (interactableItem) interactableItem->OnDetected(true);
  if (doorScript) doorScript->Toggle_PlayerDoorActivity(true);
  if (targets.canThrow) OnDetectedForThrow(true);
  if (giftBoxScript) {
    Log::Write("Check mein a gaya hai");
    // Needs no null check, because TargetsOn reports a gift box only when there is a match screen.
    Surroundings::MatchScreen()->Toggle_Interact_Btn(true);
    giftBoxScript->GiftBoxDetected(true);
  }
}

void InteractionWithView::NullifyPickable() {
  // The field is cleared before the item is told, so a second call made from within OnDetected
  // does nothing.
  if (InteractableItem* item = std::exchange(interactableItem, nullptr)) item->OnDetected(false);
}

void InteractionWithView::NullifyPlacer() {
  // The button is touched only if this placer had lit it, as it may be in use for something else,
  // such as the throw.
  if (std::exchange(IsPlacerMatched, false)) Surroundings::Hud().Toggle_Interact_Btn(false);
  if (ItemPlacer* placer = std::exchange(itemPlacer, nullptr)) placer->OnDetected(false);
}

void InteractionWithView::NullifyDoor() {
  if (DoorManual* door = std::exchange(doorScript, nullptr)) door->Toggle_PlayerDoorActivity(false);
}

void InteractionWithView::NullifyGiftBox() {
  InteractableMultiplayer* giftBox = std::exchange(giftBoxScript, nullptr);
  if (!giftBox) return;
  giftBox->GiftBoxDetected(false);
  // The match may have ended since the box was bound, so the screen is looked up afresh.
  if (MultiplayerUIController* screen = Surroundings::MatchScreen()) screen->Toggle_Interact_Btn(false);
}

void InteractionWithView::OnDetectedForThrow(bool b) {
  // The button is set on each call, but the listener only when the state changes. Without that
  // test, looking at her for a second with a wait of 0.1 would add ThrowCurrentItem about ten
  // times.
  OfferThrow(b);
  if (std::exchange(isDetected, b) == b) return;
  auto& onClick = Surroundings::Hud().interactButton->onClick;
  if (b) {
    onClick.Add(&Surroundings::Hands(), &ItemsHolder::ThrowCurrentItem);
  } else {
    onClick.Remove(&Surroundings::Hands(), &ItemsHolder::ThrowCurrentItem);
  }
}

void InteractionWithView::OfferThrow(bool b) { Surroundings::Hud().Toggle_Interact_Btn(b); }

void InteractionWithView::ShowCrosshair(bool highlighted) {
  if (MultiplayerUIController* screen = Surroundings::MatchScreen()) {
    screen->ChangeCrossHairToHighlightedModeMultiplayer(highlighted);
  } else {
    Surroundings::Hud().ChangeCrossHairToHighlightedMode(highlighted);
  }
}

}  // namespace fm

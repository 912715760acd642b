/*
 * Hangs up padlocks, opens them with a fitting key and lets them drop. Lock shows the padlock and
 * registers its key, CheckDependency admits that key until the lock is open, and ApplyItem of the
 * door or cupboard variant clears the owner's locked flag before FallOff starts the fall and the
 * timer that hides it.
 */
#include "interaction/locks/padlock.h"

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "interaction/doors/closet_doors_open.h"
#include "interaction/doors/door_manual.h"
#include "interaction/inventory/inventory_manager.h"
#include "interaction/items/item_collection.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"

namespace fm {

REGISTER_COMPONENT(DoorLocked);
REGISTER_COMPONENT(ChockeyLocked);

void Padlock::Describe(Type<Padlock>& type) {
  type.Base<ItemPlacer>();
  type.Field("coloredMeshes", &Padlock::coloredMeshes);
  type.Field("shackles", &Padlock::shackles);
  type.Field("LockOpenAngle", &Padlock::LockOpenAngle);
}

void Padlock::Lock(ItemName key, const MaterialRef& color) {
  Object().SetActive(true);
  // Added to the list rather than replacing it, so keys already listed still open the padlock.
  dependencyItems.push_back(key);
  for (const Ref<MeshRenderer>& mesh : coloredMeshes) mesh->SetMaterial(color);
}

bool Padlock::CheckDependency(const ItemCollection* item) const {
  // An opened padlock stays in the scene for another second while it falls; this keeps it from
  // accepting a key again in that time.
  return !isOpen_ && ItemPlacer::CheckDependency(item);
}

void Padlock::OnDetected(bool b) {
  const InventoryManager* inventory = GameManager::Instance ? GameManager::Instance->inventoryManager.Get() : nullptr;
  // With an empty hand or no inventory the item is null, which the base class refuses, so the
  // advice is shown.
  ItemPlacer::OnDetected(b && !CheckDependency(inventory ? inventory->currentItem.Get() : nullptr));
}

void Padlock::FallOff() {
  isOpen_ = true;
  Object().Add<RigidBody>();
  for (const Ref<SceneObject>& shackle : shackles) shackle->SetLocalEuler(LockOpenAngle);
  Schedule(&Padlock::Vanish, 1);
}

void Padlock::Vanish() {
  if (auto* body = Object().Get<RigidBody>()) body->RemoveNow();
  Object().SetActive(false);
}

// The base method is not called, so the key is neither recorded in `itemsApplied` nor attached to
// the padlock.
void DoorLocked::ApplyItem(ItemCollection& /*item*/, PlacementPoint* /*point*/, bool /*UseOnInteraction*/) {
  SoundManager::Play(SoundEfect::LOCKOPENSOUND);
  // The door is found through the parents, so this must come before the padlock is detached on the
  // next line.
  if (auto* door = Object().GetInParent<DoorManual>()) door->isLocked = false;
  Object().SetParent(nullptr);
  FallOff();
  TutorialsHandler* tutorials = TutorialsHandler::instance;
  if (tutorials && tutorials->CurrentTutorialIs(TutorialType::USE_ITEM_TUTORIIAL))
    tutorials->CompleteCurrentTutorials();
}

void ChockeyLocked::ApplyItem(ItemCollection& /*item*/, PlacementPoint* /*point*/, bool UseOnInteraction) {
  if (UseOnInteraction) OnInteraction();
  if (auto* cupboard = Object().GetInParent<ClosetDoorsOpen>()) cupboard->ChockeyLocked = false;
  FallOff();
}

}  // namespace fm

// The prop bar of TeaserModeUIController.
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "platform/platform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "teaser/scene/teaser_mode_ui_controller.h"
#include "teaser/stock/teaser_inventory_manager.h"

namespace fm {
namespace {

// The test for a free prop must come first, since `at` throws for a negative index. It throws for
// a stocked prop as well while the inventory has not yet filled its list.
bool IsInStock(int barIndex) { return barIndex < 0 || TeaserInventoryManager::itemQuantities.at(barIndex) > 0; }

}  // namespace

void TeaserModeUIController::DescribeBar(Type<TeaserModeUIController>& type) {
  using T = TeaserModeUIController;
  type.Field("barButtons", &T::barButtons);
  type.Field("ObjectsToTease", &T::ObjectsToTease);
  type.Field("selectedImages", &T::selectedImages);
  type.Field("objectSelectSounds", &T::objectSelectSounds);
  type.Field("Quantity", &T::Quantity);
  type.Field("PositionOfObjectToEnable", &T::PositionOfObjectToEnable).Required();
  type.Field("enabledObjectIndex", &T::enabledObjectIndex);
  type.Field("IsAnyObjectEnabled", &T::IsAnyObjectEnabled);
  type.Action("EnableObject", &T::EnableObject);
  type.Action("FillQuantities", &T::FillQuantities);
  type.Action("ShowStore", &T::ShowStore);
}

// Does the sound and the logging of a tap, then leaves the selection itself to
// `EnableDisableObjects`. It takes a bar index: -2 is slot 0, and 3 is slot 5.
void TeaserModeUIController::EnableObject(int ObjectIndex) {
  if (isItemApplying) return;
  const int slot = ObjectIndex + kFreeProps;
  const std::string& name = teaserInventoryManager->GetItemName(slot);
  if (slot == enabledObjectIndex) {
    Constant::LogDesignEvent("TeaserMode:ItemUnSelected:" + name);
  } else {
    // A slot may have an empty sound, which is passed over. The sound does not depend on the
    // stock, so it is also heard when the tap leads to the store.
    if (objectSelectSounds.at(slot)) SoundManager::instance->PlaySingle(objectSelectSounds[slot], 1);
    Constant::LogDesignEvent("TeaserMode:ItemSelected:" + name);
  }
  if (!IsInStock(ObjectIndex)) Constant::LogDesignEvent("TeaserMode:ItemSelected:NotAvailable:ShowStore");
  EnableDisableObjects(ObjectIndex);
}

void TeaserModeUIController::OnAfterFrame() {
  for (const Ref<Button>& button : barButtons) button->usable = !isItemApplying;
}

// A tap on the selected prop puts it away, a tap on another puts that one in its place, and a tap
// on one that is out of stock opens the store. The old selection is dropped in all three cases.
void TeaserModeUIController::EnableDisableObjects(int ObjectIndex) {
  const int slot = ObjectIndex + kFreeProps;
  // Has to be worked out before `DropSelection`, which clears `IsAnyObjectEnabled`.
  const bool wasSelected = IsAnyObjectEnabled && slot == enabledObjectIndex;
  DropSelection();
  if (wasSelected) {
    enabledObjectIndex = -1;
  } else if (IsInStock(ObjectIndex) || slot == enabledObjectIndex) {
    index = slot;
    selectedImages.at(slot)->SetActive(true);
    IsAnyObjectEnabled = true;
    PlaceObject();
  } else {
    Log::Write("NotEnoughQuantity");
    StorePanel->SetActive(true);
  }
}

// Leaves `enabledObjectIndex` alone, because `EnableDisableObjects` still compares it after this
// call.
void TeaserModeUIController::DropSelection() {
  if (enabledObjectIndex >= 0) selectedImages[enabledObjectIndex]->SetActive(false);
  IsAnyObjectEnabled = false;
  if (enabledObject) enabledObject->Destroy();
  enabledObject = nullptr;
}

// Takes its slot from `index`, which `EnableDisableObjects` sets just before.
void TeaserModeUIController::PlaceObject() {
  enabledObjectIndex = index;
  Unlock();
  enabledObject = &SpawnProp(index);
}

// The bar keeps track only of the instance that `PlaceObject` stores in `enabledObject`. One
// spawned by a direct call is not destroyed by `DropSelection`.
SceneObject& TeaserModeUIController::SpawnProp(int slot) const {
  // Asleep until it is in its place, since an instant prop begins as it wakes.
  SceneObject& prop = Scenes().Spawn(ObjectsToTease.at(slot), {.wake = false});
  prop.SetPosition(PositionOfObjectToEnable->Position());
  prop.SetActive(true);
  return prop;
}

// Clears the lock even when nothing is selected, so that comes before the early return.
void TeaserModeUIController::RemovePlacedObject() {
  Unlock();
  if (!IsAnyObjectEnabled) return;
  DropSelection();
  enabledObjectIndex = -1;
}

// Clears only the flag. The highlight and any object left over go at the next tap, when
// `EnableDisableObjects` calls `DropSelection`.
void TeaserModeUIController::ResetValues() {
  IsAnyObjectEnabled = false;
  Unlock();
}

// The end of the lock also ends the selection, as `ResetValues` clears `IsAnyObjectEnabled`.
void TeaserModeUIController::LockFor(float seconds) {
  isItemApplying = true;
  Schedule(&TeaserModeUIController::ResetValues, seconds);
}

void TeaserModeUIController::FillQuantities() { TeaserInventoryManager::ShowQuantities(Quantity); }

// The stored record replaces the lists in memory, so units that `FillQuantitiesInJson` has not yet
// written are lost here.
void TeaserModeUIController::OnPropsRewarded() {
  teaserInventoryManager->FetchQuantitiesFromJson();
  FillQuantities();
}

void TeaserModeUIController::ShowStore() {
  Constant::LogDesignEvent("TeaserMode:StoreBtn:Tap");
  StorePanel->SetActive(true);
}

}  // namespace fm

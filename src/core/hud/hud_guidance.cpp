/*
 * Decides what a tutorial step shows, what it makes pulse and where its text appears. Elements are
 * named by HUDElementsID, and ObjectFor turns a name into a scene object, or null, for both
 * ShowUIElements and FocusElements. Instructions go by mode to the instruction line, to a numbered
 * panel or to the store. The remaining methods open and close the stun gun screens, the assistant,
 * the hints and the store, where the energy tutorial takes an extra step.
 */
#include "characters/player/player_controller.h"
#include "core/game_manager.h"
#include "core/guidance/assistant.h"
#include "core/guidance/hint_manager.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/hud.h"
#include "core/hud/instruction_panels.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/energy/energy_meter.h"
#include "front_end/stock/inventory_tray_canvas.h"
#include "front_end/store/store_menu.h"
#include "front_end/widgets/scale_anim.h"
#include "interaction/inventory/inventory_list.h"
#include "platform/platform.h"
#include "platform/ui/button.h"

namespace fm {
namespace {

using enum HUDElementsID;

GameManager& Hub() { return *GameManager::Instance; }

SceneObject* ObjectOf(const Component* component) { return component ? &component->Object() : nullptr; }

}  // namespace

// NONE, ALL_ELEMENTS, INVENTORY_TRAY and CROSSHAIR fall through to null, so a caller must test the
// result; ShowUIElements handles the tray and the "all" entry itself. The hint manager is used
// untested and must exist, while the stock tray, the energy meter and the store may be absent.
SceneObject* HUD::ObjectFor(HUDElementsID element) const {
  switch (element) {
    case INTERACTION_BTN:
      return ObjectOf(interactButton);
    case DROP_BTN:
      return ObjectOf(dropItemBtn);
    case CROUCH_BTN:
      return ObjectOf(crouchBtn);
    case JUMP_BTN:
      return ObjectOf(jumpBtn);
    case HINTS_BTN:
      return ObjectOf(hintsBtn);
    case PAUSE_BTN:
      return ObjectOf(pauseBtn);
    case JOYSTICK:
      return JoyStick;
    case TOUCH_PAD:
      return touchControls;
    case ENENRGYBAR:
      return energyPanel;
    case STARPANEL:
      return economystarspanel;
    case REVEAL_HINT:
      return ObjectOf(Hub().hintManager->revealHintBtn);
    case CLOSE_HINTS:
      return Hub().hintManager->closeBtn;
    case STORE_BUTTON:
      return Hub().inventoryTrayCanvas ? ObjectOf(Hub().inventoryTrayCanvas->openStoreButton) : nullptr;
    case ENERGYREFILLBUTTON:
      return hudEnergyMeter ? hudEnergyMeter->refillBtn.Get() : nullptr;
    case STORE_ENERGY_PACAKGE:
      return StoreMenu::Instance ? ObjectOf(StoreMenu::Instance->storePackageScale) : nullptr;
    default:
      return nullptr;
  }
}

// For JOYSTICK and STORE_BUTTON, the player can walk but not look around, and the joystick, the
// store button and the star panel appear while the other controls listed below go away. An empty
// list hides them all and leaves the player standing.
void HUD::ShowUIElements(const std::vector<HUDElementsID>& elements) {
  const bool all = std::ranges::count(elements, ALL_ELEMENTS) > 0;
  const auto isListed = [&](HUDElementsID element) { return all || std::ranges::count(elements, element) > 0; };
  const auto show = [&](HUDElementsID element, bool shown) {
    if (SceneObject* object = ObjectFor(element)) object->SetActive(shown);
  };

  PlayerController& player = *Hub().playerController;
  // Both motions are stopped first and then given back one by one; the other way round, the stop
  // would undo what was just resumed.
  player.StopPlayerMovementRotation();
  if (isListed(JOYSTICK)) player.ResumePlayerMovement();
  if (isListed(TOUCH_PAD)) player.ResumePlayerRotation();

  for (const HUDElementsID element : {INTERACTION_BTN, DROP_BTN, CROUCH_BTN, JUMP_BTN, HINTS_BTN, JOYSTICK,
                                      STORE_BUTTON, TOUCH_PAD, REVEAL_HINT, CLOSE_HINTS, PAUSE_BTN, ENENRGYBAR}) {
    // Sets every element either way, so the outcome does not depend on what an earlier step left
    // visible.
    show(element, isListed(element));
  }
  ToggleInventoryTrayCanvas(isListed(INVENTORY_TRAY));
  // The star panel comes with the store button even if it is not listed itself.
  show(STARPANEL, isListed(STARPANEL) || isListed(STORE_BUTTON));
  // Holds for ALL_ELEMENTS too.
  show(ENERGYREFILLBUTTON, false);  // the player's energy is unlimited
}

// An element must be named to pulse: ALL_ELEMENTS has no effect here, and neither do elements
// outside this loop. Controls without a ScaleAnim are skipped.
void HUD::FocusElements(const std::vector<HUDElementsID>& elements) {
  for (const HUDElementsID element :
       {INTERACTION_BTN, HINTS_BTN, STORE_BUTTON, REVEAL_HINT, CLOSE_HINTS, ENERGYREFILLBUTTON, STORE_ENERGY_PACAKGE}) {
    SceneObject* control = ObjectFor(element);
    auto* pulse = control ? control->Get<ScaleAnim>() : nullptr;
    if (!pulse) continue;
    // The pulse is stopped before the size is put back to 1, or a control caught in mid-pulse
    // could keep an odd size. A control that is still listed starts its pulse afresh.
    pulse->SetEnabled(false);
    control->SetLocalScale(Vec3(1));
    pulse->SetEnabled(std::ranges::count(elements, element) > 0);
  }
}

void HUD::ShowInstruction(const std::string& text, InstructionMode mode) {
  if (mode == InstructionMode::INSTRUCTION_MESSAGE) {
    instructionManager->ShowTextAtInstruction(text);
  } else if (mode == InstructionMode::STORE_ENERGY_MESSAGE) {
    if (const auto& box = StoreMenu::Instance->tutorialInstructionBox) box->SetActive(false);
    StoreMenu::Instance->ShowStoreMessage(text);
  } else {
    // The mode's place in the enum is the panel's number: JOYSTICK_MESSAGE is 1 and
    // ENERGY_REFIL_MESSAGE is 7. Reordering InstructionMode would send texts to the wrong panels.
    ShowInstructionBy(static_cast<int>(mode), text);
  }
}

void HUD::ShowInstructionBy(int index, const std::string& message) {
  instructionManager->ShowCurrentInstruction();
  panels_->Show(index, message);
}

void HUD::HideInstructionPanels() { panels_->HideAll(); }
void HUD::ShowObjectInstruction(const std::string& message) { panels_->ShowDescription(message); }
void HUD::HideObjectInstruction() { panels_->HideDescription(); }

void HUD::showStunGunTutorial() {
  // Game time stands still until hideStunGunTutorial sets the scale to 1, so that method has to
  // follow. It then puts up the run tutorial, which HideRunTutorial closes.
  Clock().SetScale(0);
  PreferenceManager::setStunGunTutorial();
  StunGunTutorial->SetActive(true);
}

void HUD::hideStunGunTutorial() {
  Clock().SetScale(1);
  StunGunTutorial->SetActive(false);
  RunTutorial->SetActive(true);
}

// The fm:: is needed because the member Assistant hides the class of the same name inside HUD.
void HUD::ShowAssistant() { Assistant->Get<fm::Assistant>()->ShowAssistant(); }

void HUD::ShowHintPopUp() {
  Hub().hintManager->ShowHintPanel();
  JoyStick->SetActive(false);
}

void HUD::OpenStarPurchasePanel() {
  Constant::LogDesignEvent("Gameplay:StarPurchaseTap");
  StoreMenu::Instance->ShowStoreMenu(MenuTab::STARS_MENU);
}

void HUD::OpenEnergyPurchasePanel() {
  Constant::LogDesignEvent("Gameplay:EnergyPurchaseTap");
  // The tutorial is moved on before the store opens, so the store menu comes up with the store
  // step already current. If the drink costs 50, 50 coins are added first, and buying it leaves
  // the balance where it was.
  if (TutorialsHandler::Current() == TutorialType::ENERGY_TUTORIAL) {
    StoreMenu::Instance->Toggle_TutorialBlock(true);
    TutorialsHandler::instance->MoveOnTo(TutorialType::STORE_TUTORIAL);
    // The drink that the tutorial has him buy is a present.
    if (const auto* drink = InventoryList::instance->GetItem(ItemName::ENERGY_DRINK))
      PreferenceManager::AddCoins(drink->price);
    // The button may have been caught in mid-pulse after FocusElements, so its size is put back.
    // Without an energy meter there is no button to reset.
    if (SceneObject* refill = ObjectFor(ENERGYREFILLBUTTON)) refill->SetLocalScale(Vec3(1));
  }
  StoreMenu::Instance->ShowStoreMenu(MenuTab::ENERGY_MENU);
}

}  // namespace fm

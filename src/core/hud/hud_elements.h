#pragma once

#include "platform/base/named_enum.h"

namespace fm {

/// The controls that a tutorial step can show, or make pulse.
NAMED_ENUM(HUDElementsID, NONE, INTERACTION_BTN, DROP_BTN, CROUCH_BTN, JUMP_BTN, INVENTORY_TRAY, HINTS_BTN, JOYSTICK,
           STORE_BUTTON, TOUCH_PAD, ALL_ELEMENTS, REVEAL_HINT, CLOSE_HINTS, PAUSE_BTN, ENENRGYBAR, STARPANEL,
           ENERGYREFILLBUTTON, CROSSHAIR, STORE_ENERGY_PACAKGE);

/// Where an instruction appears: on the instruction line, in one of seven panels, or in the store.
NAMED_ENUM(InstructionMode, INSTRUCTION_MESSAGE, JOYSTICK_MESSAGE, INTERACTABLE_BUTTON_MESSAGE,
           INVENTORY_BUTTON_MESSAGE, SIMPLE_MESSAGE, HINTS_MESSAGE, HINT_PANEL_MESSAGE, ENERGY_REFIL_MESSAGE,
           STORE_ENERGY_MESSAGE);

}  // namespace fm

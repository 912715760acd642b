/*
 * Shows tutorial messages in boxes, letting the text appear bit by bit. The numbered panels and
 * the description box share TypeInto, which empties a box, shows it and starts the typing; the
 * description's routine is remembered so that HideDescription can stop it.
 */
#include "core/hud/instruction_panels.h"

#include "core/utility/utility_methods.h"
#include "platform/platform.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace fm {

void InstructionBox::Describe(Type<InstructionBox>& type) {
  type.Field("instructionBox", &InstructionBox::instructionBox).Required();
  type.Field("instructionText", &InstructionBox::instructionText).Required();
}

REGISTER_COMPONENT(InstructionPanels);

void InstructionPanels::Describe(Type<InstructionPanels>& type) {
  // ShowInstruction passes panel numbers from 1 to 7, so fewer panels would leave some modes
  // without a box.
  type.Field("instructionPanels", &InstructionPanels::instructionPanels).AtLeastItems(7);
  type.Field("description", &InstructionPanels::description).Required();
}

RoutineId InstructionPanels::TypeInto(const InstructionBox& box, const std::string& message, float seconds) {
  // Cleared before the box is shown, or the previous message would still be in it.
  box.instructionText->text.clear();
  box.instructionBox->SetActive(true);
  return Start(UtilityMethods::TypeProceduralText(box.instructionText, message, seconds));
}

void InstructionPanels::HideAll() {
  for (const InstructionBox& panel : instructionPanels) panel.instructionBox->SetActive(false);
}

void InstructionPanels::ShowDescription(const std::string& message) {
  // Its fitting is switched off in the content, or the next frame would fit the box to the letters typed so far.
  if (auto* fit = description.instructionBox->Get<FitContent>()) {
    // The whole message goes in just long enough for Arrange to size the box; TypeInto then clears
    // it and types it out.
    description.instructionText->text = message;
    fit->Arrange();
  }
  describing_ = TypeInto(description, message, 1);
}

void InstructionPanels::HideDescription() {
  // Stopped first, or the text would go on being typed into the hidden box.
  StopRoutine(describing_);
  description.instructionBox->SetActive(false);
}

}  // namespace fm

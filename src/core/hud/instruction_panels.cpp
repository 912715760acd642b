#include "core/hud/instruction_panels.h"

#include "core/utility/utility_methods.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

void InstructionBox::Describe(Type<InstructionBox>& type) {
  type.Field("instructionBox", &InstructionBox::instructionBox).Required();
  type.Field("instructionText", &InstructionBox::instructionText).Required();
}

REGISTER_COMPONENT(InstructionPanels);

void InstructionPanels::Describe(Type<InstructionPanels>& type) {
  type.Field("instructionPanels", &InstructionPanels::instructionPanels).AtLeastItems(7);
  type.Field("description", &InstructionPanels::description).Required();
}

RoutineId InstructionPanels::TypeInto(const InstructionBox& box, const std::string& message, float seconds) {
  box.instructionText->text.clear();
  box.instructionBox->SetActive(true);
  return Start(UtilityMethods::TypeProceduralText(box.instructionText, message, seconds));
}

void InstructionPanels::HideAll() {
  for (const InstructionBox& panel : instructionPanels) panel.instructionBox->SetActive(false);
}

void InstructionPanels::HideDescription() {
  StopRoutine(describing_);
  description.instructionBox->SetActive(false);
}

}  // namespace fm

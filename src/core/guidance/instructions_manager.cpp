/*
 * Shows the level's instructions and keeps the current step in Constant::InstructionsCount, which
 * the hint panel reads to choose its hints. Trigger zones and other callers pass an index to
 * ShowNextInstruction, which notes the former step, sets the new one and has its text typed.
 * ChangeInstructionText only replaces the words, so the step stays the same when a hint is written
 * into the line.
 */
#include "core/guidance/instructions_manager.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/utility/utility_methods.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(InstructionsManager);

void InstructionsManager::Describe(Type<InstructionsManager>& type) {
  type.Field("instructionsText", &InstructionsManager::instructionsText).Required();
  type.Field("plate", &InstructionsManager::plate);
  type.Field("instructions", &InstructionsManager::instructions);
  type.Field("hintTime", &InstructionsManager::hintTime).AtLeast(0);
}

void InstructionsManager::OnStarted() { Constant::HintCount = 0; }

void InstructionsManager::OnFrame() {
  if (plate) plate->SetEnabled(!instructionsText->text.empty());
}

void InstructionsManager::ShowNextInstruction(int index) {
  // This is a reference, so each assignment below changes the shared count itself.
  int& step = Constant::InstructionsCount;
  // Step 0 passes even when it is current, because the count can already be 0 before the first
  // instruction has been typed.
  if (!GameManager::Instance->canUpdateContext || (index == step && index != 0)) return;
  Constant::previousInstructionIndex = step;
  if (index > 0) Constant::LogDesignEvent(fmt::format("GamePlay:Level{}:Step{}_Done", Constant::CurrLevel, index));
  // A level without instructions keeps the index as given, so its hints can still follow the
  // steps. Otherwise it is clamped: with 4 instructions, 7 becomes 3.
  step = index;
  if (instructions.empty()) return;
  step = std::clamp(index, 0, static_cast<int>(instructions.size()) - 1);
  ShowTextAtInstruction(instructions[step]);
}

void InstructionsManager::ShowTextAtInstruction(const std::string& text) {
  instructionsText->text.clear();
  Start(UtilityMethods::TypeProceduralText(instructionsText, text, hintTime));
}

void InstructionsManager::ShowCurrentInstruction() {
  const int step = Constant::InstructionsCount;
  // The step can lie outside the list, as when it was set while the list was empty; the line then
  // stays as it is.
  if (step >= 0 && step < std::ssize(instructions)) ChangeInstructionText(instructions[step]);
}

void InstructionsManager::ChangeInstructionText(const std::string& text) { instructionsText->text = text; }

REGISTER_COMPONENT(UpdateHintOnPlayerTrigger);

void UpdateHintOnPlayerTrigger::Describe(Type<UpdateHintOnPlayerTrigger>& type) {
  type.Field("HintIndex", &UpdateHintOnPlayerTrigger::HintIndex).Required().AtLeast(0);
}

void UpdateHintOnPlayerTrigger::OnTriggerEntered(Collider& other) {
  // The zone works once, so other bodies must not use it up.
  if (!other.Object().HasTag(Constant::TAG::PLAYER)) return;
  GameManager::Instance->mhud->instructionManager->ShowNextInstruction(HintIndex);
  if (auto* zone = Object().Get<Collider>()) zone->SetEnabled(false);
}

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class Text;

/// The instruction line: it shows the level's steps one at a time. The current one is `Constant::InstructionsCount`.
class InstructionsManager : public Component {
 public:
  static void Describe(Type<InstructionsManager>& type);

  void SetInstructions(std::vector<std::string> steps) { instructions = std::move(steps); }
  /// Moves to a step, forwards or back, and types it. The current step is not typed again, unless it is the first.
  void ShowNextInstruction(int index);
  /// Types any text.
  void ShowTextAtInstruction(const std::string& text);
  /// These two set the line at once.
  void ShowCurrentInstruction();
  void ChangeInstructionText(const std::string& text);

  void OnStarted() override;
  void OnFrame() override;

  Ref<Text> instructionsText;
  /// Behind the text; hidden while there is none.
  Ref<Image> plate;
  std::vector<std::string> instructions;
  float hintTime = 1;  // seconds of typing
};

/// Shows an instruction step when the player first walks in.
class UpdateHintOnPlayerTrigger : public Component {
 public:
  static void Describe(Type<UpdateHintOnPlayerTrigger>& type);
  void OnTriggerEntered(Collider& other) override;

  int HintIndex = 0;
};

}  // namespace fm

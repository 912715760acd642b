#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// A panel with a text that is typed into it.
struct InstructionBox {
  static void Describe(Type<InstructionBox>& type);

  Ref<SceneObject> instructionBox;
  Ref<Text> instructionText;
};

/// The tutorials' panels, and the box that describes the object under the crosshair.
class InstructionPanels : public Component {
 public:
  static void Describe(Type<InstructionPanels>& type);

  /// `number` counts from 1, as `InstructionMode` does.
  void Show(int number, const std::string& message) { TypeInto(instructionPanels.at(number - 1), message, 2); }
  void HideAll();
  /// The box takes the whole message's size at once, so that it never looks cut short while the words are typed.
  void ShowDescription(const std::string& message);
  void HideDescription();

  std::vector<InstructionBox> instructionPanels;
  InstructionBox description;

 private:
  RoutineId TypeInto(const InstructionBox& box, const std::string& message, float seconds);

  RoutineId describing_{};
};

}  // namespace fm

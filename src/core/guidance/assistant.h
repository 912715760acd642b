#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// States the level's task until the level ends, and offers the button that skips the opening view.
class Assistant : public Component {
 public:
  static void Describe(Type<Assistant>& type);

  /// Says the current level's entry of `AssistantText`. A level that has none shows no panel.
  void ShowAssistant();
  void showPanel() { Panel->SetActive(true); }
  void EnableDisableSkipCinematicButton(bool shown) { skipBtn->SetActive(shown); }
  void SkipCinematic();

  void OnEnabled() override;

  Ref<Text> instruction;
  Ref<SceneObject> Panel;
  Ref<SceneObject> skipBtn;

 private:
  Routine OfferSkip();
  void CheckCinematicSkipButtonStatus();
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// States the level's task during the opening view, and offers the button that skips that view.
class Assistant : public Component {
 public:
  static void Describe(Type<Assistant>& type);

  /// Says the current level's entry of `AssistantText`.
  void ShowAssistant();
  void Say(std::string_view text);
  void showPanel();
  void EnableDisableSkipCinematicButton(bool shown) { skipBtn->SetActive(shown); }
  void SkipCinematic();

  void OnEnabled() override;

  Ref<Text> instruction;
  Ref<SceneObject> Panel;
  Ref<SceneObject> skipBtn;
  float readingTime = 6;  // seconds for which the panel stays at least

 private:
  Routine OfferSkip();
  void CheckCinematicSkipButtonStatus();
  Routine MakeWayForControls();
};

}  // namespace fm

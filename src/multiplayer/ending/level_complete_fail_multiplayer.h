#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// A result screen's offer of a rematch, which runs out.
class LevelCompleteFailMultiplayer : public Component {
 public:
  static void Describe(Type<LevelCompleteFailMultiplayer>& type);

  void OnRematchPressed();
  /// The offer has run out.
  void DisableRematchBtn();

  void OnEnabled() override;
  void OnDisabled() override;

  Ref<SceneObject> RematchBtn, disabledFormRematchBtn, SendingInviteText;
  /// The offer's time bar.
  Ref<SceneObject> Filler;
  float disableTimer = 20;  // seconds
  Ref<SceneObject> ErrorPanel;
  Ref<Text> errorText;
  /// What is shown only to a player of that role.
  Ref<SceneObject> forIntruder, forTeacher;

 private:
  void OnInternetChecked(bool online);
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class Text;

/// Points at the run button and then at the sit button, until the screen is touched.
class MultiplayerStartTutorial : public Component {
 public:
  static void Describe(Type<MultiplayerStartTutorial>& type);
  void OnStarted() override { Schedule(&MultiplayerStartTutorial::PointAtSitButton, 1); }
  void OnFrame() override;

  Ref<SceneObject> Hand, Hand2;
  Ref<Text> Tutorialtext;

 private:
  void PointAtSitButton();
};

/// Blinks its image while the intruder carries the gift box.
class EscapeCaution : public Component {
 public:
  void OnEnabled() override { Start(Blink()); }

 private:
  Routine Blink();
};

/// Shows the opponent in a corner for as long as his camera runs.
class OpponentInset : public Component {
 public:
  static void Describe(Type<OpponentInset>& type);
  void OnAfterFrame() override;

  Ref<SceneObject> view;
  Ref<Image> picture;
};

/// The plate under the assistant's words, seen only while they say something: the teacher gets none, and the intruder
/// none before he nears the gift box.
class AssistantPlate : public Component {
 public:
  static void Describe(Type<AssistantPlate>& type);
  void OnAfterFrame() override;

  Ref<Text> words;
};

/// It stops nothing: the clock and the opponent go on.
class PauseScreenMultiplayer : public Component {
 public:
  static void Describe(Type<PauseScreenMultiplayer>& type);
  void OnResumePressed();
  /// Forfeits the match.
  void OnHomePressed();

  void OnEnabled() override;
};

}  // namespace fm

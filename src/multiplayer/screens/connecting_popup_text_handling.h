#pragma once

#include "platform/scene/component.h"

namespace fm {

class Image;
class MultiplayerUIController;
class Text;

/// The wait for an opponent, which the bot ends after half a minute, and then the versus screen.
class ConnectingPopupTextHandling : public Component {
 public:
  static void Describe(Type<ConnectingPopupTextHandling>& type);

  void StartConnecting();
  /// Takes the fee.
  void MatchFound();
  void RetryBtnPressed();
  void CancelBtnPressed();
  void InternetNotAvailable();

  void OnEnabled() override { StartConnecting(); }

  Ref<MultiplayerUIController> multiplayerUIController;
  Ref<Text> MessageText;
  /// One for every three seconds; the last stays.
  std::vector<std::string> texts;
  Ref<Text> mtimerText;
  Ref<SceneObject> RetryPanel;
  /// What only the wait shows, and what only the versus screen does.
  Ref<SceneObject> waitingElements, versusElements;
  /// The player's portrait and the opponent's, each his role's.
  Ref<Image> myImage, OtherImage;
  Picture theifSprite, neighbourSprite;
  Ref<SceneObject> VSText;
  Ref<Text> startingTimerText;

 private:
  Routine TimerForConnectingPopUp();
  Routine ShowVersus();
};

}  // namespace fm

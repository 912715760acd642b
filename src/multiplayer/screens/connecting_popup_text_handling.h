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

  void OnEnabled() override;
  void OnDisabled() override;

  Ref<MultiplayerUIController> multiplayerUIController;
  Ref<Text> MessageText;
  /// One for every three seconds; the last stays.
  std::vector<std::string> texts;
  Ref<Text> mtimerText;
  /// The line under the message, which says what ends the wait; and what it says when no server answers.
  Ref<Text> fallbackText;
  std::string serverSilentText;
  Ref<SceneObject> RetryPanel;
  /// What only the wait shows, and what only the versus screen does.
  Ref<SceneObject> waitingElements, versusElements;
  Ref<Image> myImage, OtherImage;
  /// The opponent's name on the versus screen, which the bot replaces with its own.
  Ref<Text> opponentLabel;
  std::string botLabel;
  Picture theifSprite, neighbourSprite;
  Ref<SceneObject> VSText;
  Ref<Text> startingTimerText;

 private:
  void ServerSilent();
  Routine TimerForConnectingPopUp();
  Routine ShowVersus();

  std::string usualFallback_, usualOpponent_;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

class Text;

/// Finds an opponent through the room service, and turns what the service reports into `MatchEventHandler`'s events.
/// The first one outlives its scene and serves every later match.
class MatchConnectionManager : public Component {
 public:
  static void Describe(Type<MatchConnectionManager>& type);
  static inline Ref<MatchConnectionManager>& instance = LaunchState<Ref<MatchConnectionManager>>();
  /// Only players of the same version meet.
  static constexpr const char* kGameVersion = "5.0.1";

  /// Once in the lobby, it goes on to the quick match by itself.
  void Connect();
  /// Joins a waiting player, or else opens a room and waits.
  void AnyQuickMatch();
  void CloseRoom();
  /// Leaves the match or the search for one, also while the connection is still being made.
  void DisableConnection();
  /// Sets `isInternetAvailable` when it has an answer.
  void InternetConnectionDoubleCheck();
  void ShowErrorMessage(const std::string& message);

  void OnCreated() override;
  void OnEnabled() override;
  void OnAppPaused(bool paused) override;

  bool isInternetAvailable = false;
  std::string errorMessage;
  Ref<Text> errorText;

 private:
  void Listen();
  void OnRoomJoined();
  void OnOpponentConnected();
  void OnOpponentDisconnected();
  void StartIfRoomIsFull();
};

}  // namespace fm

#pragma once

#include <chrono>

#include "core/state/preference_manager.h"
#include "multiplayer/connection/match_connection_manager.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/network/room_client.h"
#include "platform/network/transport.h"
#include "platform/services/connectivity.h"
#include "room_server/room_server.h"
#include "support/game_test.h"

namespace fm {

/// The game in its match scene with 200 coins, a real server on loopback, and a peer that says whatever a test likes.
/// The game opens the room, and so plays the intruder.
class MatchTest : public GameTest {
 protected:
  static constexpr uint32_t kMatchView = 1, kGiftBoxView = 2;

  void SetUp() override {
    engine->Provide<Connectivity>(std::make_unique<FixedConnectivity>(true));
    PreferenceManager::SetCurrentBalance(200);
    CentralVariables::GAME_TYPE = gType::multi;
    RoomService().SetServer(Address());
    Scenes().LoadNow("GamePlay");
    ASSERT_TRUE(Await([] { return RoomService().IsInRoom(); }));
  }

  static GameManagerMultiplayer& Match() { return *GameManagerMultiplayer::Instance; }
  static MultiplayerUIController& Screens() { return *Match().mUIControllerMultiplayer; }
  static int Coins() { return PreferenceManager::currentBalance(); }
  static bool IsShown(std::string_view name) { return Named(name).IsActive(); }

  /// It joins the game's room if that is open, and else opens one of its own.
  void PeerConnects() { peer_->Connect(Address()); }
  void PeerJoins() {
    PeerConnects();
    ASSERT_TRUE(Await([this] { return peerId_ != 0 && RoomService().PlayerCount() == 2; }));
  }
  void PeerLeaves() {
    peer_->CloseAllNow();
    ASSERT_TRUE(Await([] { return RoomService().PlayerCount() == 1; }));
  }
  void PeerSays(const wire::Message& message) { peer_->Send(0, wire::Encode(message), true); }
  /// Returns once the game has heard it.
  void PeerCalls(const std::string& name, std::vector<wire::Argument> arguments = {}, uint32_t view = kMatchView) {
    PeerSays(wire::Call{view, name, false, std::move(arguments)});
    const std::string marker = fmt::format("Dropped the remote call 'Marker' to view {}", ++markers_);
    PeerSays(wire::Call{markers_, "Marker", false, {}});
    ASSERT_TRUE(Await([&] { return std::ranges::count(log, marker) > 0; }));
  }
  /// Up to the moment when catches count, with the peer's teacher standing in the street.
  void Launch() {
    PeerJoins();
    Pass(16);
    PeerSays(wire::Spawn{peerId_ * wire::kViewsPerPlayer + 1, "match/teacher", {{5, 0, -14}}});
    PeerCalls("Nothing");
    Pass(2);
  }

  void Pass(double seconds) {
    for (long frame = std::lround(seconds * 10); frame > 0; --frame) Step(0.1);
  }
  /// Next to no game time passes, however busy the machine is.
  bool Await(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < end) Step(1e-5);
    return condition();
  }

  RoomServer server{"127.0.0.1", 0, [](const std::string&) {}};

 private:
  std::string Address() const { return fmt::format("127.0.0.1:{}", server.Port()); }

  void Step(double seconds) {
    server.Serve(1);
    const auto greet = [this](auto) {
      PeerSays(wire::Hello{MatchConnectionManager::kGameVersion});
      PeerSays(wire::CreateRoom{2});
    };
    const auto listen = [this](auto, std::span<const uint8_t> packet) {
      const wire::Message message = wire::Decode(packet).value();
      if (const auto* joined = std::get_if<wire::Joined>(&message)) peerId_ = joined->player;
    };
    peer_->Poll({greet, listen, [](auto) {}});
    RunFrames(1, seconds);
  }

  std::unique_ptr<Transport> peer_ = Transport::ForClients();
  uint32_t peerId_ = 0;
  uint32_t markers_ = 0;
};

}  // namespace fm

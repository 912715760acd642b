/*
 * Runs the game's real network client against a real room server on loopback, with a bare
 * transport as the other player. Everything happens on one thread: nothing moves unless Await
 * serves the server, polls the peer and runs a frame. SetUp seats the client first and the peer
 * second, so the peer owns the ids from 2001. Tests then let the peer send raw messages and look
 * at the orders, objects and events that result.
 */
#include "platform/network/room_client.h"

#include <chrono>

#include "mutations.h"
#include "room_server/room_server.h"
#include "support/game_test.h"

namespace fm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

NAMED_ENUM(Cup, Small, Large);

class Waitress : public Component {
 public:
  // Takes an enum although the call carries an int, so the conversion is tested too: 1 with "tea"
  // is noted as "Large tea".
  void Order(Cup cup, const std::string& drink) { orders.push_back(NameOf(cup) + " " + drink); }
  std::vector<std::string> orders;
};

/// The game's client in a room of a real server on loopback, with a peer that says whatever a test likes.
class RoomClientTest : public GameTest {
 protected:
  void SetUp() override {
    SceneObject& table = Build("{NetworkView: {id: 1}, NetworkTemplates: {templates: trials/network_marker}}");
    waitress = &table.Add<Waitress>();
    table.Get<NetworkView>()->Accept("Order", waitress, &Waitress::Order);
    // The room list is answered by opening a room. The callbacks are added before Connect so that
    // none of the first events is missed.
    RoomService().onRoomListUpdated.Add([] { RoomService().CreateRoom(2); });
    RoomService().onPlayerLeft.Add([this] { events.emplace_back("player left"); });
    RoomService().onRoomLeft.Add([this] { events.emplace_back("room left"); });
    RoomService().onConnectionLost.Add([this] { events.emplace_back("lost"); });
    RoomService().onDisconnected.Add([this] { events.emplace_back("disconnected"); });

    const std::string address = fmt::format("127.0.0.1:{}", server->Port());
    RoomService().SetServer(address);
    RoomService().Connect("1");
    // The client has to be in its room before the peer connects, or the peer could come first and
    // the player numbers would be swapped.
    ASSERT_TRUE(Await([] { return RoomService().IsInRoom(); }));
    peer->Connect(address);
    ASSERT_TRUE(Await([] { return RoomService().PlayerCount() == 2; }));
  }

  void PeerSays(const wire::Message& message) { peer->Send(0, wire::Encode(message), true); }

  bool Await(const std::function<bool()>& condition) {
    // The limit is real time, not game time, because the sockets need real time. The condition is
    // asked once more at the end, so success on the last round still counts.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < end) {
      if (server) server->Serve(1);
      // Once connected, the peer asks to create a room and is put into the client's open one. It
      // ignores what it hears.
      peer->Poll({[this](auto) { PeerSays(wire::Hello{"1"}), PeerSays(wire::CreateRoom{2}); }, [](auto, auto) {},
                  [](auto) {}});
      RunFrames(1);
    }
    return condition();
  }

  // Port 0 lets the system choose a free port. The optional allows a test to stop the server
  // midway.
  std::optional<RoomServer> server{std::in_place, "127.0.0.1", 0, [](const std::string&) {}};
  std::unique_ptr<Transport> peer = Transport::ForClients();
  Waitress* waitress = nullptr;
  std::vector<std::string> events;
};

TEST_F(RoomClientTest, RunsOnlyAcceptedCallsWithFittingArguments) {
  const std::string tea = "tea";
  // In order: an argument missing, a cup beyond the enum, a bool instead of an int, a method never
  // accepted, a view that does not exist, and at last a sound call.
  for (const wire::Call& call : std::vector<wire::Call>{{1, "Order", false, {1}},
                                                        {1, "Order", false, {2, tea}},
                                                        {1, "Order", false, {true, tea}},
                                                        {1, "SetEnabled", false, {false}},
                                                        {9, "Order", false, {0, tea}},
                                                        {1, "Order", false, {1, tea}}}) {
    PeerSays(call);
  }
  // Others leaves out the sender, so no milk is noted here, while AllRelayed comes back through
  // the server and adds the cocoa.
  waitress->Object().Get<NetworkView>()->Send("Order", RemoteCallTarget::Others, {0, std::string("milk")});
  ASSERT_TRUE(Await([this] { return !waitress->orders.empty(); }));
  waitress->Object().Get<NetworkView>()->Send("Order", RemoteCallTarget::AllRelayed, {0, std::string("cocoa")});
  Await([this] { return waitress->orders.size() > 1; });
  EXPECT_THAT(waitress->orders, ElementsAre("Large tea", "Small cocoa"));
}

TEST_F(RoomClientTest, APeersObjectComesFromAnAllowedTemplateGlidesAndVanishesWithIt) {
  PeerSays(wire::Spawn{2001, "../scenes/menu", {}});
  PeerSays(wire::Spawn{2002, "trials/network_marker", {}});
  PeerSays(wire::PoseUpdate{2002, 5000, {}});
  // The poses are stamped 200 apart and lead from x = 0 to 1. Catching the marker between 0.3 and
  // 0.5 shows that it is moved gradually and does not jump to 1.
  PeerSays(wire::PoseUpdate{2002, 5200, {{1, 0, 0}}});
  ASSERT_TRUE(Await([] { return Scenes().FindByName("Marker") != nullptr; }));
  const Ref<SceneObject> marker = &Named("Marker");
  // The table's view and the marker's: the template that is not on the list has created nothing.
  EXPECT_EQ(Scenes().FindAll<NetworkView>().size(), 2);
  EXPECT_FALSE(marker->Get<NetworkView>()->IsMine());
  ASSERT_TRUE(Await([&] { return marker->Position().x > 0.3f; }));
  EXPECT_LT(marker->Position().x, 0.5f);

  peer->Close(0);
  ASSERT_TRUE(Await([&] { return !marker; }));
  EXPECT_THAT(events, ElementsAre("player left"));
}

TEST_F(RoomClientTest, LeavesTheRoomBeforeItIsDisconnectedWhenTheServerStops) {
  // Await skips the server once it is gone, and the client has to notice the loss by itself.
  server.reset();
  ASSERT_TRUE(Await([] { return !RoomService().IsConnected(); }));
  EXPECT_THAT(events, ElementsAre("room left", "lost", "disconnected"));
}

TEST_F(RoomClientTest, SurvivesMutatedPackets) {
  Mutations mutations;
  Log::SetSink([](std::string_view) {});
  for (int i = 0; i < Mutations::Count(); ++i) {
    // Packets go straight into the client, without sockets. A frame after every 20 lets the game
    // work on what they caused.
    RoomService().Receive(mutations.Next());
    if (i % 20 == 0) RunFrames(1);
  }
  // Some intact orders have to get through, or the run would only show that everything is
  // rejected.
  EXPECT_THAT(waitress->orders, testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace fm

/*
 * Tests the server's room logic without sockets or a real clock: packets are handed in together
 * with the time, and what it sends or closes is collected per peer. Enter brings a peer through
 * the greeting into a room, its own or an open one. Since the time moves only when a test changes
 * now, limits of many seconds are checked at once and exactly.
 */
#include "room_server/room_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mutations.h"

namespace fm {
namespace {

using namespace wire;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class RoomDirectoryTest : public testing::Test {
 protected:
  static constexpr double kLobbySeconds = 30;

  void Say(Transport::Peer peer, const Message& message) { rooms.Receive(peer, Encode(message), now); }
  void Enter(Transport::Peer peer, const std::string& version = "1") {
    rooms.Connect(peer, now);
    Say(peer, Hello{version});
    // CreateRoom also fills a free seat: it opens a room only if none of the same version is
    // waiting.
    Say(peer, CreateRoom{2});
  }
  // Empties the record as it returns it, so each check sees only what came since the last one.
  std::vector<Bytes> Heard(Transport::Peer peer) { return std::exchange(heard[peer], {}); }

  double now = 0;
  std::map<Transport::Peer, std::vector<Bytes>> heard;
  std::vector<Transport::Peer> closed;
  // Declared after heard and closed, which its callbacks write to, so both exist for as long as
  // the directory does.
  RoomDirectory rooms{{[this](auto peer, auto packet, bool) { heard[peer].emplace_back(packet.begin(), packet.end()); },
                       [this](auto peer) { closed.push_back(peer); }, [](const std::string&) {}},
                      kLobbySeconds};
};

TEST_F(RoomDirectoryTest, PairsByVersionAndNeverSeatsAThird) {
  Enter(1);
  const Spawn avatar{1001, "avatar", {}};
  Say(1, avatar);
  Enter(2, "other");
  Enter(3);
  Enter(4);
  EXPECT_THAT(Heard(1), ElementsAre(Encode(RoomList{0}), Encode(Joined{1, 1}), Encode(PlayerEntered{})));
  EXPECT_THAT(Heard(2), ElementsAre(Encode(RoomList{0}), Encode(Joined{1, 1})));
  // Peer 3 is told of one open room although two are waiting, because peer 2 has another version.
  // It also receives the avatar spawned before it came.
  EXPECT_THAT(Heard(3), ElementsAre(Encode(RoomList{1}), Encode(Joined{2, 2}), Encode(avatar)));
  EXPECT_THAT(Heard(4), ElementsAre(Encode(RoomList{0}), Encode(Joined{1, 1})));

  rooms.Disconnect(1);
  Say(4, CloseRoom{});
  rooms.Connect(5, now);
  Say(5, Hello{"1"});
  Say(5, JoinRandomRoom{2});
  // Peer 3 now sits alone, yet its room is not offered again: peer 5 hears of no rooms and cannot
  // join.
  EXPECT_THAT(Heard(3), ElementsAre(Encode(PlayerLeft{1, 2})));
  EXPECT_THAT(Heard(5), ElementsAre(Encode(RoomList{0}), Encode(JoinFailed{})));
}

TEST_F(RoomDirectoryTest, RelaysOnlyWithinTheRoomAndOnlyWhatTheSenderMaySay) {
  for (const Transport::Peer peer : {1, 2, 3}) Enter(peer);
  heard.clear();
  // Calls may go through the other player's view. The true sends the call back to its sender as
  // well.
  const Call throughTheOthersView{2001, "ChangeAnimation", true, {4}};
  Say(1, throughTheOthersView);
  // Poses and spawns with the other player's ids, values that are not a number or not a rotation,
  // a message only the server sends, a line break in a name, and requests that make no sense
  // inside a room.
  for (const Message& forged : std::vector<Message>{
           PoseUpdate{2001, 0, {}}, PoseUpdate{1001, 0, {Vec3(NAN)}}, PoseUpdate{1001, 0, {{}, Quat(0, 0, 0, 0)}},
           Spawn{2002, "avatar", {}}, PlayerLeft{2, 1}, Call{1, "line\nbreak"}, CreateRoom{2}, Hello{"2"}}) {
    Say(1, forged);
  }
  EXPECT_THAT(Heard(1), ElementsAre(Encode(throughTheOthersView)));
  EXPECT_THAT(Heard(2), ElementsAre(Encode(throughTheOthersView)));
  EXPECT_THAT(Heard(3), IsEmpty());
}

TEST_F(RoomDirectoryTest, ExpelsTheFloodingAndTheSilentButNotAMatchAtItsOwnRate) {
  Enter(1);
  Enter(2);
  rooms.Connect(3, now);
  // One pose every 0.05 s is 20 a second, about 6000 in all, and must be tolerated. Peer 2's 1000
  // at a single moment are a flood, and peer 3 has never said a word.
  for (; now < 300; now += 0.05) Say(1, PoseUpdate{1001, 0, {}});
  rooms.Sweep(now);
  for (int i = 0; i < 1000; ++i) Say(2, PoseUpdate{2001, 0, {}});
  EXPECT_THAT(closed, ElementsAre(3, 2));
  EXPECT_EQ(Heard(1).back(), Encode(PlayerLeft{2, 1}));
}

TEST_F(RoomDirectoryTest, LetsGoOfThoseWhoLingerInTheLobbyButNotOfOneWhoWaitsInARoom) {
  for (const Transport::Peer peer : {1, 2, 3}) {
    rooms.Connect(peer, now);
    Say(peer, Hello{"1"});
  }
  Enter(4);
  Say(4, CloseRoom{});  // as before a match against the computer, which sends nothing
  for (; now < 300; now += 1) {
    if (int(now) % 10 == 0) Say(2, JoinRandomRoom{2});  // keeps looking, and keeps being told that nothing is open
    if (int(now) % 5 == 0) Say(3, CloseRoom{});         // says only what makes no sense in the lobby
    rooms.Sweep(now);
    // At exactly 30 s nobody has to go yet. After that, only a real search, like that of peer 2,
    // keeps a place in the lobby.
    if (now == kLobbySeconds) {
      EXPECT_THAT(closed, IsEmpty());
    }
  }
  EXPECT_THAT(closed, UnorderedElementsAre(1, 3));
  EXPECT_EQ(rooms.ClientCount(), 2);
}

TEST_F(RoomDirectoryTest, SurvivesMutatedPacketsAndSaysOnlySoundThings) {
  Mutations mutations;
  for (int i = 0; i < Mutations::Count(); ++i) {
    // Six peers take part, and many packets come from one that has not entered, which must do no
    // harm either.
    const auto peer = static_cast<Transport::Peer>(mutations.random.Int(0, 6));
    if (mutations.random.Int(0, 20) == 0) Enter(peer);
    rooms.Receive(peer, mutations.Next(), now += 0.01);
    for (const auto& [listener, packets] : std::exchange(heard, {})) {
      // Whatever comes in, each packet sent out has to decode.
      for (const Bytes& packet : packets) ASSERT_TRUE(Decode(packet));
    }
  }
  // Disconnecting must also work for peers that are not connected, and no room may outlive its
  // players.
  for (Transport::Peer peer = 0; peer < 6; ++peer) rooms.Disconnect(peer);
  EXPECT_EQ(rooms.RoomCount(), 0);
}

}  // namespace
}  // namespace fm

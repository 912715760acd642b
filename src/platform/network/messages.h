#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/math.h"

/// What the room server and its clients say to each other. A packet is one message: its place in `Message`, then its
/// fields in order, little-endian.
namespace fm::wire {

inline constexpr uint16_t kDefaultPort = 27450;
inline constexpr size_t kLargestPacket = 1024;
inline constexpr size_t kMostArguments = 8;
inline constexpr uint8_t kMostPlayers = 4;
/// Views below this are part of the scene; player N owns those from N times this.
inline constexpr uint32_t kViewsPerPlayer = 1000;
inline constexpr int kPosesPerSecond = 10;

using Bytes = std::vector<uint8_t>;
using Argument = std::variant<int32_t, bool, float, std::string>;

// From a client to the server.
struct Hello {
  std::string gameVersion;
};
struct JoinRandomRoom {
  uint8_t playerLimit = 0;
};
struct CreateRoom {
  uint8_t playerLimit = 0;
};
struct CloseRoom {};

// From a client, through the server, to the others in its room.
struct Spawn {
  uint32_t view = 0;
  std::string templateName;
  Pose pose;
};
struct Call {
  uint32_t view = 0;
  std::string name;
  bool toSenderToo = false;
  std::vector<Argument> arguments;
};
/// The only message that may be lost.
struct PoseUpdate {
  uint32_t view = 0;
  uint32_t milliseconds = 0;  // on the sender's clock
  Pose pose;
};

// From the server to a client.
struct RoomList {
  uint32_t openRooms = 0;
};
struct JoinFailed {};
struct Joined {
  uint32_t player = 0;  // counts from 1 in each room, and is never given twice
  uint8_t playerCount = 0;
};
struct PlayerEntered {};
struct PlayerLeft {
  uint32_t player = 0;
  uint32_t master = 0;
};

using Message = std::variant<Hello, JoinRandomRoom, CreateRoom, CloseRoom, Spawn, Call, PoseUpdate, RoomList,
                             JoinFailed, Joined, PlayerEntered, PlayerLeft>;

/// Texts are cut at 255 bytes.
Bytes Encode(const Message& message);
/// Empty unless the packet is exactly one sound message, with finite numbers and a true rotation.
std::optional<Message> Decode(std::span<const uint8_t> packet);

inline uint32_t OwnerOf(uint32_t view) { return view / kViewsPerPlayer; }
inline bool IsReliable(const Message& message) { return !std::holds_alternative<PoseUpdate>(message); }

}  // namespace fm::wire

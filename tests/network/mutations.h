/*
 * Makes packets for fuzzing from a list of sound messages: Next() encodes one of them and then
 * damages it a little or not at all. The random source has a fixed seed, so a run can be repeated
 * exactly.
 */
#pragma once

#include <cstdlib>

#include "platform/network/messages.h"
#include "platform/timing/random_source.h"

namespace fm {

/// A fuzzer's supply of packets: sound ones of every kind, most of them with bytes changed, cut off or added.
class Mutations {
 public:
  /// FRIGHTMARK_FUZZ asks for a longer run.
  static int Count() {
    const char* asked = std::getenv("FRIGHTMARK_FUZZ");
    return asked ? std::atoi(asked) : 20000;
  }

  wire::Bytes Next() {
    wire::Bytes packet = wire::Encode(random.Pick(seeds_));
    // Upper bounds are exclusive: there are 0 to 3 changes, and with none the packet stays sound.
    // A packet cut down to nothing ends the loop, since no index would be valid.
    for (int changes = random.Int(0, 4); changes > 0 && !packet.empty(); --changes) {
      const int at = random.Int(0, static_cast<int>(packet.size()));
      const auto byte = static_cast<uint8_t>(random.Int(0, random.Int(0, 2) ? 256 : 12));
      // One kind in five cuts the packet at the index, one inserts 1 to 299 copies of the byte,
      // and the other three overwrite one byte.
      const int kind = random.Int(0, 5);
      if (kind == 0) packet.resize(at);
      if (kind == 1) packet.insert(packet.begin() + at, random.Int(1, 300), byte);
      if (kind > 1) packet[at] = byte;
    }
    return packet;
  }

  // Public so that a test can draw its other choices from the same repeatable sequence.
  RandomSource random{7};

 private:
  std::vector<wire::Message> seeds_ = {wire::Hello{"1"},
                                       wire::JoinRandomRoom{2},
                                       wire::CreateRoom{2},
                                       wire::CloseRoom{},
                                       wire::Spawn{2001, "trials/network_marker", {}},
                                       wire::Call{1, "Order", true, {1, std::string("tea")}},
                                       wire::Call{2001, "Other", false, {true, 1.5f}},
                                       wire::PoseUpdate{2001, 500, {}},
                                       wire::RoomList{1},
                                       wire::JoinFailed{},
                                       wire::Joined{1, 2},
                                       wire::PlayerEntered{},
                                       wire::PlayerLeft{2, 1}};
};

}  // namespace fm

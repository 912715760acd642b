/*
 * Turns messages into packets and back. `Writer` and `Reader` both descend from the variant to the
 * chosen message, its fields and at last plain numbers and text, and both take the fields from the
 * same list, so the two directions agree on the order. Their overloads must mirror each other: a
 * change to one needs the same change to the other. A bad value does not stop the reader at once;
 * the verdict falls at the end, in `ReadWhole`.
 */
#include "platform/network/messages.h"

#include <array>
#include <bit>
#include <cstring>
#include <tuple>

namespace fm::wire {
namespace {

// Numbers are copied just as they lie in memory, so this is what makes the packets little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr size_t kLongestText = 255;
constexpr float kFarthest = 10000;  // metres from the origin

/// Each message's fields, named once for both directions. Those that are not listed have none.
template <class M>
auto FieldsOf(M& m) {
  using Plain = std::remove_const_t<M>;
  // The ties refer into `m` itself: the writer passes a const message and reads through them, the
  // reader a mutable one and fills it. Their order is the order in the packet.
  if constexpr (std::is_same_v<Plain, Hello>) return std::tie(m.gameVersion);
  if constexpr (std::is_same_v<Plain, JoinRandomRoom> || std::is_same_v<Plain, CreateRoom>)
    return std::tie(m.playerLimit);
  if constexpr (std::is_same_v<Plain, Spawn>) return std::tie(m.view, m.templateName, m.pose);
  if constexpr (std::is_same_v<Plain, Call>) return std::tie(m.view, m.name, m.toSenderToo, m.arguments);
  if constexpr (std::is_same_v<Plain, PoseUpdate>) return std::tie(m.view, m.milliseconds, m.pose);
  if constexpr (std::is_same_v<Plain, RoomList>) return std::tie(m.openRooms);
  if constexpr (std::is_same_v<Plain, Joined>) return std::tie(m.player, m.playerCount);
  if constexpr (std::is_same_v<Plain, PlayerLeft>) return std::tie(m.player, m.master);
  // A message that has fields but is not listed gets no return value, so that `std::apply` on it
  // fails to compile.
  if constexpr (std::is_empty_v<Plain>) return std::tie();
}

class Writer {
 public:
  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      // 1000 as a `uint32_t` becomes the bytes E8 03 00 00.
      for (const uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(T)>>(value)) bytes.push_back(byte);
    } else {
      std::apply([this](const auto&... fields) { (Write(fields), ...); }, FieldsOf(value));
    }
  }

  void Write(const std::string& text) {
    // Cut before the cast: a text of 300 bytes is sent as 255, where the cast alone would wrap to
    // 44.
    const auto length = static_cast<uint8_t>(std::min(text.size(), kLongestText));
    Write(length);
    bytes.insert(bytes.end(), text.begin(), text.begin() + length);
  }

  void Write(const Pose& pose) {
    for (int i = 0; i < 3; ++i) Write(pose.position[i]);
    for (int i = 0; i < 4; ++i) Write(pose.rotation[i]);
  }

  void Write(const std::vector<Argument>& arguments) {
    Write(static_cast<uint8_t>(arguments.size()));
    for (const Argument& argument : arguments) Write(argument);
  }

  template <class... Kinds>
  void Write(const std::variant<Kinds...>& choice) {
    // The place in the variant is part of the format, so reordering its types changes the packets.
    // A `PoseUpdate` is 6, and takes 1 + 4 + 4 + 28 = 37 bytes.
    Write(static_cast<uint8_t>(choice.index()));
    std::visit([this](const auto& value) { Write(value); }, choice);
  }

  Bytes bytes;
};

/// Checks every bound and latches its first error; after one, everything reads as zero.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> packet) : rest_(packet) {}
  bool ReadWhole() const { return sound_ && rest_.empty(); }

  template <class T>
  void Read(T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      const std::span<const uint8_t> bytes = Take(sizeof(T));
      if (sound_) std::memcpy(&value, bytes.data(), sizeof(T));
      if constexpr (std::is_floating_point_v<T>) Check(std::isfinite(value));
    } else {
      std::apply([this](auto&... fields) { (Read(fields), ...); }, FieldsOf(value));
    }
  }

  void Read(bool& flag) {
    // Read as a number first, since copying a byte such as 2 straight into a bool would be
    // undefined.
    const uint8_t byte = Byte();
    Check(byte <= 1);
    flag = byte == 1;
  }

  void Read(std::string& text) {
    const std::span<const uint8_t> bytes = Take(Byte());
    text.assign(bytes.begin(), bytes.end());
    // Texts end up in logs, where a control character could forge a line.
    Check(std::ranges::none_of(bytes, [](uint8_t byte) { return byte < 0x20 || byte == 0x7f; }));
  }

  void Read(Pose& pose) {
    for (int i = 0; i < 3; ++i) Read(pose.position[i]);
    for (int i = 0; i < 4; ++i) Read(pose.rotation[i]);
    Check(glm::length(pose.position) < kFarthest && std::abs(glm::length(pose.rotation) - 1) < 0.01f);
  }

  void Read(std::vector<Argument>& arguments) {
    const uint8_t count = Byte();
    Check(count <= kMostArguments);
    // A count above the limit has already failed the check, so `sound_` keeps the loop from adding
    // even one element.
    for (int i = 0; sound_ && i < count; ++i) Read(arguments.emplace_back());
  }

  template <class... Kinds>
  void Read(std::variant<Kinds...>& choice) {
    const uint8_t wanted = Byte();
    Check(wanted < sizeof...(Kinds));
    // Counts through the types and constructs only the one whose place was sent: for 2, the first
    // two are passed over and the third is emplaced and read. A place out of range matches none,
    // and the variant stays as it was.
    uint8_t index = 0;
    ((index++ == wanted ? Read(choice.template emplace<Kinds>()) : void()), ...);
  }

 private:
  void Check(bool condition) { sound_ = sound_ && condition; }

  std::span<const uint8_t> Take(size_t count) {
    Check(count <= rest_.size());
    // Checked before `first`, which is undefined past the end. What is returned points into the
    // packet, so the packet must outlive it.
    if (!sound_) return {};
    const std::span<const uint8_t> taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  uint8_t Byte() {
    uint8_t byte = 0;
    Read(byte);
    return byte;
  }

  std::span<const uint8_t> rest_;
  bool sound_ = true;
};

}  // namespace

Bytes Encode(const Message& message) {
  Writer writer;
  writer.Write(message);
  // A member is not moved out by a plain return, so without the move the bytes would be copied.
  return std::move(writer.bytes);
}

std::optional<Message> Decode(std::span<const uint8_t> packet) {
  if (packet.size() > kLargestPacket) return std::nullopt;
  Reader reader(packet);
  Message message;
  reader.Read(message);
  return reader.ReadWhole() ? std::optional(std::move(message)) : std::nullopt;
}

}  // namespace fm::wire

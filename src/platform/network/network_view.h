#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/network/messages.h"
#include "platform/scene/component.h"

namespace fm {

enum class RemoteCallTarget {
  Others,
  /// The sender too, by way of the server.
  AllRelayed
};

/// An object's identity on every device of a room. Content gives a scene object's view its `id`; one that is created
/// with `RoomClient::Spawn` gets one, and belongs to the device that created it.
class NetworkView : public Component {
 public:
  static void Describe(Type<NetworkView>& type);

  /// A scene's views belong to the master. Outside a room every view is this device's own.
  bool IsMine() const;
  /// Outside a room it reaches nobody. An enumeration travels as its number.
  void Send(const std::string& name, RemoteCallTarget target, std::vector<wire::Argument> arguments = {});

  /// Lets peers call a member by that name; nothing else can be called. Its parameters (int, bool, float, text or a
  /// named enumeration, which bounds the number) say what a call must bring.
  template <class Owner, class... Args>
  void Accept(std::string name, Owner* owner, void (Owner::*method)(Args...)) {
    const auto run = [owner, method](const std::vector<wire::Argument>& arguments) {
      if (arguments.size() != sizeof...(Args)) return false;
      [[maybe_unused]] auto next = arguments.begin();
      const std::tuple<std::optional<std::decay_t<Args>>...> values{Convert<std::decay_t<Args>>(*next++)...};
      return std::apply([&](const auto&... value) { return (value && ...) && ((owner->*method)(*value...), true); },
                        values);
    };
    receivers_.push_back({std::move(name), owner, run});
  }

  void OnCreated() override;
  void OnFrame() override;

  int id = 0;
  /// The owner sends its object's pose, and the copies follow a moment behind.
  bool syncsPose = false;

 private:
  friend class RoomClient;

  struct Receiver {
    std::string name;
    Ref<Component> owner;
    std::function<bool(const std::vector<wire::Argument>&)> run;
  };
  struct Sample {
    double time;  // seconds on the sender's clock
    Pose pose;
  };

  template <class T>
  static std::optional<T> Convert(const wire::Argument& argument) {
    if constexpr (NamedEnum<T>) {
      const std::optional<int> number = Convert<int>(argument);
      return number ? EnumFromNumber<T>(*number) : std::nullopt;
    } else {
      return std::holds_alternative<T>(argument) ? std::optional(std::get<T>(argument)) : std::nullopt;
    }
  }

  /// False when nobody accepts it.
  bool Receive(const wire::Call& call);
  void Receive(const wire::PoseUpdate& update);
  void FollowSamples();

  std::vector<Receiver> receivers_;
  std::vector<Sample> samples_;
  double shownTime_ = 0;  // on the sender's clock
  double nextSendTime_ = 0;
};

/// The templates that peers may create while this object is active.
class NetworkTemplates : public Component {
 public:
  static void Describe(Type<NetworkTemplates>& type);

  std::vector<Template> templates;
};

}  // namespace fm

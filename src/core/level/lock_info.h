#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/named_enum.h"

namespace fm {

template <class T>
class Type;

NAMED_ENUM(doorKeyColor, RED, GREEN, BLUE);
NAMED_ENUM(ChokeyKeyColor, RED, GREEN, BLUE);

// Each index counts in the list of the scene's lock manager for that kind.

struct DoorLockInfo {
  static void Describe(Type<DoorLockInfo>& type);

  int doorIndex = 0;
  doorKeyColor doorkeyColor = doorKeyColor::RED;
  bool isPlaceTrap = false;
};

struct WindowLockInfo {
  static void Describe(Type<WindowLockInfo>& type);

  int windowIndex = 0;
  bool isPlaceTrap = false;
};

/// A cupboard to lock.
struct ChockeyLockInfo {
  static void Describe(Type<ChockeyLockInfo>& type);

  int chockeyIndex = 0;
  ChokeyKeyColor chockeykeyColor = ChokeyKeyColor::RED;
};

/// The stored form of the remembered entrances. A text that is no such list reads as an empty one.
std::string ToJson(const std::vector<DoorLockInfo>& doors);
std::string ToJson(const std::vector<WindowLockInfo>& windows);
std::vector<DoorLockInfo> DoorsFromJson(std::string_view text);
std::vector<WindowLockInfo> WindowsFromJson(std::string_view text);

}  // namespace fm

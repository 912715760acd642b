/*
 * Turns lists of door and window locks into JSON text and back, and declares the fields of the
 * lock records. Each ToJson overload goes through WriteList and each FromJson function through
 * ReadList; these templates handle the array and leave one element to the Write or Read overload
 * for its type. Reading is lenient: a value of the wrong kind takes a default instead of failing
 * the list. A key must be spelled the same in Write and Read.
 */
#include "core/level/lock_info.h"

#include "platform/content/type.h"
#include "platform/storage/json.h"

namespace fm {
namespace {

Json Write(const DoorLockInfo& door) {
  // The colour goes out as its number, so a change in the order of doorKeyColor would change the
  // meaning of text already stored.
  return Json::Object{{"doorIndex", door.doorIndex},
                      {"doorkeyColor", static_cast<int>(door.doorkeyColor)},
                      {"isPlaceTrap", door.isPlaceTrap}};
}

Json Write(const WindowLockInfo& window) {
  return Json::Object{{"windowIndex", window.windowIndex}, {"isPlaceTrap", window.isPlaceTrap}};
}

void Read(const Json& json, DoorLockInfo& door) {
  door.doorIndex = json["doorIndex"].AsInt().value_or(0);
  // The inner fallback covers a value that is not an integer, the outer one a number that belongs
  // to no colour: a stored 7 reads as RED.
  door.doorkeyColor =
      EnumFromNumber<doorKeyColor>(json["doorkeyColor"].AsInt().value_or(0)).value_or(doorKeyColor::RED);
  door.isPlaceTrap = json["isPlaceTrap"].AsBool().value_or(false);
}

void Read(const Json& json, WindowLockInfo& window) {
  window.windowIndex = json["windowIndex"].AsInt().value_or(0);
  window.isPlaceTrap = json["isPlaceTrap"].AsBool().value_or(false);
}

template <class Info>
std::string WriteList(const std::vector<Info>& list) {
  Json::Array items;
  for (const Info& info : list) items.push_back(Write(info));
  return Json(std::move(items)).Dump();
}

template <class Info>
std::vector<Info> ReadList(std::string_view text) {
  const Json document = Json::Parse(text);
  std::vector<Info> list;
  for (const Json& item : document.Items()) {
    // An element that is no object is skipped before anything is appended, so the result can be
    // shorter than the array: an object, a 5 and an object give two entries. Read then fills the
    // new default entry in place.
    if (item.IsObject()) Read(item, list.emplace_back());
  }
  return list;
}

}  // namespace

void DoorLockInfo::Describe(Type<DoorLockInfo>& type) {
  type.Field("doorIndex", &DoorLockInfo::doorIndex).Required().AtLeast(0);
  type.Field("doorkeyColor", &DoorLockInfo::doorkeyColor);
  type.Field("isPlaceTrap", &DoorLockInfo::isPlaceTrap);
}

void WindowLockInfo::Describe(Type<WindowLockInfo>& type) {
  type.Field("windowIndex", &WindowLockInfo::windowIndex).Required().AtLeast(0);
  type.Field("isPlaceTrap", &WindowLockInfo::isPlaceTrap);
}

void ChockeyLockInfo::Describe(Type<ChockeyLockInfo>& type) {
  type.Field("chockeyIndex", &ChockeyLockInfo::chockeyIndex).Required().AtLeast(0);
  type.Field("chockeykeyColor", &ChockeyLockInfo::chockeykeyColor);
}

std::string ToJson(const std::vector<DoorLockInfo>& doors) { return WriteList(doors); }
std::string ToJson(const std::vector<WindowLockInfo>& windows) { return WriteList(windows); }
std::vector<DoorLockInfo> DoorsFromJson(std::string_view text) { return ReadList<DoorLockInfo>(text); }
std::vector<WindowLockInfo> WindowsFromJson(std::string_view text) { return ReadList<WindowLockInfo>(text); }

}  // namespace fm

#pragma once

#include <string>
#include <vector>

namespace fm {

template <class T>
class Type;

/// One of the teaser's stocked props.
struct ObjectInfo {
  static void Describe(Type<ObjectInfo>& type);

  /// As its `RewardItemNames` value is named.
  std::string Name;
  int index = 0;
  int quantity = 0;
  int price = 0;  // coins

  bool operator==(const ObjectInfo&) const = default;
};

/// The stored list of the teaser's props. A prop's place in it is its stock index.
namespace TeaserProgress {

/// Where a damaged list is kept when a new one is stored; a second one gets "2" behind it, and so on.
inline constexpr const char* kSetAsideKey = "TeaserProgress.damaged";

/// The entries that can be read. Empty while nothing readable is stored.
std::vector<ObjectInfo> Load();
/// A stored list that could not be read whole is first kept under `kSetAsideKey`, so that no prop is lost unseen.
void Store(const std::vector<ObjectInfo>& props);

}  // namespace TeaserProgress

}  // namespace fm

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

/// Empty while nothing readable is stored.
std::vector<ObjectInfo> Load();
void Store(const std::vector<ObjectInfo>& props);

}  // namespace TeaserProgress

}  // namespace fm

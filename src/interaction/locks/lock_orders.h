#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The entry at an index or colour that a level or a profile gave, or null when the list has none there.
template <class T, class Index>
const T* EntryAt(const std::vector<T>& list, Index index) {
  const auto place = static_cast<size_t>(index);
  return place < list.size() ? &list[place] : nullptr;
}

/// Sets an armed bear trap on that point, if there is such a point.
void PlaceArmedTrap(const Template& trap, const SceneObject* point);

}  // namespace fm

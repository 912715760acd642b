#pragma once

#include "platform/scene/component.h"

namespace fm {

/// The rows of the hint panel, which are its object's children. They fill from the last, so the newest is on top.
class HintRows : public Component {
 public:
  static void Describe(Type<HintRows>& type);

  bool HasFreeRow() const { return GetNextHintSlot() != nullptr; }
  /// There must be a free row.
  void Show(const std::string& hint);
  void ResetAllHintSlots();

  /// Shown while no row is.
  Ref<SceneObject> emptyNote;

 private:
  SceneObject* GetNextHintSlot() const;
};

}  // namespace fm

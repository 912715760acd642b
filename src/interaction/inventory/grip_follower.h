#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Keeps its object in one hand, or midway between two, without turning with the wrists: what is held stays upright.
class GripFollower : public Component {
 public:
  static void Describe(Type<GripFollower>& type);

  void OnAfterFrame() override;

  std::vector<Ref<SceneObject>> grips;
};

}  // namespace fm

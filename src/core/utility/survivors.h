#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Builds the objects that outlive scenes, unless an earlier scene has. Every scene that can come first carries one.
class Survivors : public Component {
 public:
  static void Describe(Type<Survivors>& type);
  void OnCreated() override;

  Template objects{"app/survivors"};

 private:
  static inline Ref<SceneObject>& built_ = LaunchState<Ref<SceneObject>>();
};

}  // namespace fm

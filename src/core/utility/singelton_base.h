#pragma once

#include "platform/content/type.h"
#include "platform/scene/scene_manager.h"

namespace fm {

/// The base of a component `T` that exists once. The first one created is the instance; a second is left alone.
template <class T>
class SingeltonBase : public Component {
 public:
  /// Takes one from the scene when there is none yet, or else makes one that survives scene loads.
  static T* Instance() {
    if (!instance_) instance_ = Scenes().Find<T>();
    if (!instance_) {
      SceneObject& holder = Scenes().Create(TypeOf<T>().name);
      holder.KeepAcrossScenes();
      instance_ = &holder.Add<T>();
    }
    return instance_;
  }

  /// A subclass that overrides this calls it first.
  void OnCreated() override {
    if (!instance_) instance_ = static_cast<T*>(this);
  }

 private:
  static inline Ref<T>& instance_ = LaunchState<Ref<T>>();
};

}  // namespace fm

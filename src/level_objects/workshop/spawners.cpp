#include "platform/platform.h"

namespace fm {

/// When `exec` is set, it replaces its children with one copy of a template, and goes.
class ObjectC : public Component {
 public:
  static void Describe(Type<ObjectC>& type) {
    type.Field("objToCre", &ObjectC::objToCre).Required();
    type.Field("exec", &ObjectC::exec);
  }

  void OnFrame() override {
    if (!std::exchange(exec, false)) return;
    for (SceneObject* child : std::vector(Object().Children())) child->DestroyNow();
    Scenes().Spawn(objToCre, {.parent = &Object()}).SetName(Object().Name());
    Remove();
  }

  Template objToCre;
  bool exec = false;
};
REGISTER_COMPONENT(ObjectC);

/// Whenever `target` is destroyed, it puts a copy of `replace` where that first stood.
class respawner : public Component {
 public:
  static void Describe(Type<respawner>& type) {
    type.Field("target", &respawner::target).Required();
    type.Field("replace", &respawner::replace);
  }
  void OnStarted() override { home_ = target->GetPose(); }

  void OnFrame() override {
    if (!target && replace) target = &Scenes().Spawn(replace, {.pose = home_});
  }

  Ref<SceneObject> target;
  Template replace;

 private:
  Pose home_;
};
REGISTER_COMPONENT(respawner);

}  // namespace fm

#pragma once

#include "core/state/constant.h"
#include "platform/physics/collider.h"

namespace fm {

/// A zone that heeds the teacher and nobody else.
class TeacherTrigger : public Component {
 public:
  void OnTriggerEntered(Collider& other) final {
    if (other.HasTag(Constant::TAG::ENEMY)) OnTeacherEntered(other.Object());
  }
  void OnTriggerLeft(Collider& other) final {
    if (other.HasTag(Constant::TAG::ENEMY)) OnTeacherLeft();
  }

 protected:
  virtual void OnTeacherEntered(SceneObject& teacher) = 0;
  virtual void OnTeacherLeft() {}
};

}  // namespace fm

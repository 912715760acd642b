#include "characters/triggers/teacher_trigger.h"
#include "core/game_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"

namespace fm {

/// A zone that has to do with the chandelier: the body tagged "Chandler".
class ChandelierZone : public TeacherTrigger {
 public:
  void OnStarted() override {
    const SceneObject* object = Scenes().FindByTag("Chandler", Search::All);
    chandelier_ = object ? object->Get<RigidBody>() : nullptr;
  }

 protected:
  Ref<RigidBody> chandelier_;
};

/// Drops the chandelier when the teacher walks in.
class Gravity : public ChandelierZone {
  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    chandelier_->isKinematic = false;
    chandelier_->useGravity = true;
  }
};
REGISTER_COMPONENT(Gravity);

/// Wins when the teacher walks in after it has dropped.
class End : public ChandelierZone {
  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    if (chandelier_->useGravity) GameManager::Instance->ShowLevelWin();
  }
};
REGISTER_COMPONENT(End);

}  // namespace fm

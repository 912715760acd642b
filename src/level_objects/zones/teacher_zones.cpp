#include "characters/triggers/teacher_trigger.h"
#include "interaction/approach/swing.h"
#include "interaction/timed_switch.h"
#include "platform/animation/animator.h"
#include "platform/platform.h"

namespace fm {

/// The first time that the teacher walks in, it hides her and plays its own animator in her place.
class HideEnemy : public TeacherTrigger {
 public:
  void OnCheck() const override { Require(Object().Get<Animator>(), "HideEnemy needs an Animator"); }

 private:
  void OnTeacherEntered(SceneObject& teacher) override {
    if (std::exchange(once_, true)) return;
    teacher.SetActive(false);
    Object().Get<Animator>()->SetEnabled(true);
  }

  bool once_ = false;
};
REGISTER_COMPONENT(HideEnemy);

/// Half a second after the teacher has walked in, it swings the object tagged "Trap_window" and springs `Trap`.
class OpenWindow : public TeacherTrigger {
 public:
  static void Describe(Type<OpenWindow>& type) { type.Field("Trap", &OpenWindow::Trap).Required(); }
  void OnStarted() override { window_ = Scenes().FindByTag("Trap_window"); }

  Ref<Animator> Trap;

 private:
  void OnTeacherEntered(SceneObject& /*teacher*/) override { Schedule(&OpenWindow::TrapOn, 0.5f); }

  void TrapOn() {
    Swing(*window_, {0, -90, 0});
    Trap->SetEnabled(true);
  }

  Ref<SceneObject> window_;
};
REGISTER_COMPONENT(OpenWindow);

/// Shows an object some time after the teacher has walked in.
class EnableObjectOnTrigger : public TeacherTrigger {
 public:
  static void Describe(Type<EnableObjectOnTrigger>& type) {
    type.Field("WaitToEnableObject", &EnableObjectOnTrigger::WaitToEnableObject).AtLeast(0);
    type.Field("ObjectToEnable", &EnableObjectOnTrigger::ObjectToEnable);
    type.Field("ColliderToDetect", &EnableObjectOnTrigger::ColliderToDetect).Required();
    type.Field("IsRepititive", &EnableObjectOnTrigger::IsRepititive);
  }

  float WaitToEnableObject = 0;  // seconds
  Ref<SceneObject> ObjectToEnable;
  Ref<Collider> ColliderToDetect;
  bool IsRepititive = false;

 private:
  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    if (ObjectToEnable) Start(SwitchAfter(ObjectToEnable, WaitToEnableObject, true));
    if (!IsRepititive) ColliderToDetect->SetEnabled(false);
  }
};
REGISTER_COMPONENT(EnableObjectOnTrigger);

/// Runs the camera of a mirror while the player or the teacher stands before it.
class MirrorEffect : public Component {
 public:
  static void Describe(Type<MirrorEffect>& type) { type.Field("camEye", &MirrorEffect::camEye).Required(); }
  void OnEnabled() override { camEye->SetActive(false); }
  void OnTriggerEntered(Collider& other) override { Reflect(other, true); }
  void OnTriggerLeft(Collider& other) override { Reflect(other, false); }

  Ref<SceneObject> camEye;

 private:
  void Reflect(const Collider& other, bool isBefore) const {
    if (other.HasTag(Constant::TAG::PLAYER) || other.HasTag(Constant::TAG::ENEMY)) camEye->SetActive(isBefore);
  }
};
REGISTER_COMPONENT(MirrorEffect);

}  // namespace fm

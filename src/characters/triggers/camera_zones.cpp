// Zones that change a camera as the teacher passes.
#include "characters/routine/way_point_movement.h"
#include "characters/triggers/teacher_trigger.h"
#include "core/state/central_variables.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"

namespace fm {

/// Shifts and turns her camera rig while she is inside.
class CameraAngleChange : public TeacherTrigger {
 public:
  static void Describe(Type<CameraAngleChange>& type) {
    type.Field("Angle", &CameraAngleChange::Angle);
    type.Field("Pos", &CameraAngleChange::Pos);
  }

  float Angle = 0;  // of yaw
  Vec3 Pos{0};

 private:
  void OnTeacherEntered(SceneObject& teacher) override {
    if (const auto* routine = teacher.Get<WayPointMovement>()) rig_ = routine->SecondaryCamera;
    if (!rig_ || CentralVariables::GAME_TYPE == gType::multi || Constant::CurrEP == 3) return;
    rig_->SetLocalPosition(Pos);
    Tweens().RotateTo(*rig_, {0, Angle, 0}, {.time = 0.1f, .local = true});
  }

  void OnTeacherLeft() override {
    if (rig_) rig_->SetLocalPosition(Vec3(0));
  }

  Ref<SceneObject> rig_;
};

/// Switches a camera off.
class DisableCamera : public TeacherTrigger {
 public:
  static void Describe(Type<DisableCamera>& type) {
    type.Field("CameraReference", &DisableCamera::CameraReference).Required();
  }

  Ref<SceneObject> CameraReference;

 private:
  void OnTeacherEntered(SceneObject& /*teacher*/) override { CameraReference->SetActive(false); }
};

REGISTER_COMPONENT(CameraAngleChange);
REGISTER_COMPONENT(DisableCamera);

}  // namespace fm

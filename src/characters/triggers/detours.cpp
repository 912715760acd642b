// Zones that change the teacher's walk as she passes.
#include "characters/routine/way_point_movement.h"
#include "characters/triggers/teacher_trigger.h"
#include "core/game_manager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {

/// Sends her on to another point, until her routine sends her elsewhere.
class HitMordra : public TeacherTrigger {
 public:
  static void Describe(Type<HitMordra>& type) { type.Field("FinalPoint", &HitMordra::FinalPoint).Required(); }

  Ref<SceneObject> FinalPoint;

 private:
  // Replaces just the destination; her speed and her routine stay as they are. Whatever enters as
  // the teacher must carry a `NavAgent`, as there is no check.
  void OnTeacherEntered(SceneObject& teacher) override {
    teacher.Get<NavAgent>()->SetDestination(FinalPoint->Position());
  }
};

/// Slows her down for a while, and can show that in a larger inset.
class ActionAtAHurdle : public TeacherTrigger {
 public:
  static void Describe(Type<ActionAtAHurdle>& type) {
    type.Field("ShouldCameraFull", &ActionAtAHurdle::ShouldCameraFull);
    type.Field("ShouldCameraHalf", &ActionAtAHurdle::ShouldCameraHalf);
    type.Field("ReachPointCameraPosition", &ActionAtAHurdle::ReachPointCameraPosition);
    type.Field("ReachPointCameraRotation", &ActionAtAHurdle::ReachPointCameraRotation);
    // Zero is allowed, and makes her stand still for the whole wait.
    type.Field("navAgentSpeedOnHurdle", &ActionAtAHurdle::navAgentSpeedOnHurdle).AtLeast(0);
    type.Field("WaitForEnableNavMesh", &ActionAtAHurdle::WaitForEnableNavMesh).AtLeast(0);
    type.Field("objCol", &ActionAtAHurdle::objCol);
  }

  // Saved once at the start and not on entering, so a second entry during the wait can't store the
  // enlarged view as the one to restore. The teacher's routine and camera rig must exist by then.
  void OnStarted() override { viewportBefore_ = Inset().viewport; }

  bool ShouldCameraFull = false;
  bool ShouldCameraHalf = false;
  /// The local pose of her camera rig.
  Vec3 ReachPointCameraPosition{0};
  Vec3 ReachPointCameraRotation{0};
  float navAgentSpeedOnHurdle = 0;
  float WaitForEnableNavMesh = 0;  // seconds
  /// Switched off as she enters.
  Ref<Collider> objCol;

 private:
  static WayPointMovement& TeacherRoutine() { return *GameManager::Instance->wayPointMovement; }
  // The rig takes the pose, and its first child is the camera whose viewport and output change.
  static Camera& Inset() { return *TeacherRoutine().SecondaryCamera->Child(0).Get<Camera>(); }

  void OnTeacherEntered(SceneObject& /*teacher*/) override {
    if (objCol) objCol->SetEnabled(false);
    if (ShouldCameraFull || ShouldCameraHalf) {
      // Full wins when both flags are set.
      Inset().viewport = ShouldCameraFull ? Vec4(0, 0, 1, 1) : Vec4(0, 0.3f, 0.7f, 0.7f);
      Inset().output = Camera::Output::AboveInterface;
    }
    WayPointMovement& routine = TeacherRoutine();
    routine.navAgent->speed = navAgentSpeedOnHurdle;
    // The rig is moved even with neither flag set, so a zone can change the angle and keep the
    // inset's size.
    routine.SecondaryCamera->SetLocalPosition(ReachPointCameraPosition);
    routine.SecondaryCamera->SetLocalEuler(ReachPointCameraRotation);
    Schedule(&ActionAtAHurdle::EnableNavMesh, WaitForEnableNavMesh);
  }

  // Sets her walking speed to a fixed 1.5, whatever it was when she entered. The rig keeps the
  // pose it was given, and `objCol` stays off.
  void EnableNavMesh() {
    TeacherRoutine().navAgent->speed = 1.5f;
    Inset().viewport = viewportBefore_;
    Inset().output = Camera::Output::Picture;
  }

  Vec4 viewportBefore_{0};
};

REGISTER_COMPONENT(HitMordra);
REGISTER_COMPONENT(ActionAtAHurdle);

}  // namespace fm

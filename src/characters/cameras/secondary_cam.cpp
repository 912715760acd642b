/*
 * In the single-player game type, a routine checks the view every 1.5 seconds and moves the camera
 * at random among the prepared spots until one is clear.
 */
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {

/// Cuts to another of its prepared spots whenever something blocks a camera's view of its target.
class SecondaryCam : public Component {
 public:
  static void Describe(Type<SecondaryCam>& type) {
    type.Field("cam", &SecondaryCam::cam).Required();
    type.Field("CameraPositions", &SecondaryCam::CameraPositions);
    type.Field("RaycastPos", &SecondaryCam::RaycastPos).Required();
    type.Field("layerContainingObjects", &SecondaryCam::layerContainingObjects);
  }

  void OnEnabled() override {
    // Ends the loop of an earlier enabling, as KeepViewClear never returns and a second one would
    // run beside it.
    StopRoutines();
    if (CentralVariables::GAME_TYPE == gType::single) Start(KeepViewClear());
  }

  Ref<SceneObject> cam;
  std::vector<Ref<SceneObject>> CameraPositions;
  /// What the camera must see.
  Ref<SceneObject> RaycastPos;
  LayerMask layerContainingObjects;

 private:
  static constexpr int kTries = 30;

  bool IsViewBlocked() const {
    const Ray ray{cam->Position(), Normalized(RaycastPos->Position() - Object().Position())};
    const std::optional<RayHit> hit = Physics().Raycast(ray, 5, layerContainingObjects);
    // Hitting nothing within range counts as clear, and so does hitting the teacher herself.
    return hit && !hit->Object().HasTag(Constant::TAG::ENEMY);
  }

  Routine KeepViewClear() {
    for (;;) {
      // All tries happen without a wait between them. Picks may repeat, and if the last is blocked
      // too, the camera stays there until the next round.
      for (int i = 0; i < kTries && !CameraPositions.empty() && IsViewBlocked(); ++i) {
        cam->SetPosition(Random().Pick(CameraPositions)->Position());
        cam->LookAt(RaycastPos->Position());
      }
      co_await Seconds(1.5f);
    }
  }
};

REGISTER_COMPONENT(SecondaryCam);

}  // namespace fm

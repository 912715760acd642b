#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {

/// The camera that shows her reactions on the whole screen. While on, it takes the inset's place, with a wider view.
class FullScreenCameraActions : public Component {
 public:
  static void Describe(Type<FullScreenCameraActions>& type) {
    type.Field("vOffset", &FullScreenCameraActions::vOffset);
    type.Field("smallCamera", &FullScreenCameraActions::smallCamera).Required();
  }

  void OnEnabled() override {
    Object().SetPose(smallCamera->GetPose());
    refresh_ = Start(FollowFieldOfView());
    smallCamera->SetActive(false);
    GameManager::Instance->mhud->TurnOffSecondarySmallCam();
  }

  void OnDisabled() override {
    StopRoutine(refresh_);
    if (smallCamera) smallCamera->SetActive(true);
  }

  float vOffset = 15;  // degrees
  Ref<SceneObject> smallCamera;

 private:
  Routine FollowFieldOfView() {
    const Ref<Camera> own = Object().Get<Camera>();
    const Ref<Camera> small = smallCamera->Get<Camera>();
    for (;;) {
      own->fieldOfView = small->fieldOfView + vOffset;
      co_await Seconds(0.1f);
    }
  }

  RoutineId refresh_{};
};

REGISTER_COMPONENT(FullScreenCameraActions);

}  // namespace fm

// Distraction points that do more than send her somewhere.
#include "characters/distraction/redirect_to_me.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/neighbour_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/platform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"

namespace fm {

/// Dyes her hair as she arrives, out of the inset's sight.
class RedirectToBathroom : public RedirectToMe {
 public:
  static void Describe(Type<RedirectToBathroom>& type) {
    type.Base<RedirectToMe>();
    type.Field("coloredHairMaterial", &RedirectToBathroom::coloredHairMaterial).Required();
  }

  void ActionOnReach() override {
    Teacher().secondaryCamera->SetActive(false);
    Teacher().bodyMesh->SetMaterial(coloredHairMaterial);
    RedirectToMe::ActionOnReach();
  }

  MaterialRef coloredHairMaterial;
};

/// Keeps her out of the inset until she has arrived.
class HairColorRedirection : public RedirectToMe {
 public:
  void OnEnabled() override {
    Teacher().secondaryCamera->SetActive(false);
    RedirectToMe::OnEnabled();
  }

  void ActionOnReach() override {
    Teacher().secondaryCamera->SetActive(true);
    RedirectToMe::ActionOnReach();
  }
};

/// Spares the player a long walk of hers: behind a fade, it puts her near the point.
class RedirectEnemyToMeUpdated : public RedirectToMe {
 public:
  static void Describe(Type<RedirectEnemyToMeUpdated>& type) {
    type.Base<RedirectToMe>();
    type.Field("fadingImage", &RedirectEnemyToMeUpdated::fadingImage).Required();
    type.Field("positionOnRedirectStart", &RedirectEnemyToMeUpdated::positionOnRedirectStart).Required();
    type.Field("enableObjectsDuringFading", &RedirectEnemyToMeUpdated::enableObjectsDuringFading);
  }

  void OnEnabled() override { Start(FadingAndActions()); }

  Ref<Image> fadingImage;
  Ref<SceneObject> positionOnRedirectStart;
  std::vector<Ref<SceneObject>> enableObjectsDuringFading;

 private:
  static constexpr float kFadeStep = 0.05f;  // of alpha, and in seconds

  Routine FadingAndActions() {
    co_await FadeTo(0.95f);
    PlaceTeacher();
    RedirectToMe::OnEnabled();
    for (SceneObject* object : enableObjectsDuringFading) {
      if (object) object->SetActive(true);
    }
    co_await Seconds(0.5f);
    co_await FadeTo(0);
  }

  Routine FadeTo(float alpha) {
    do {
      fadingImage->color.a = MoveTowards(fadingImage->color.a, alpha, kFadeStep);
      co_await Seconds(kFadeStep);
    } while (std::abs(fadingImage->color.a - alpha) > 1e-4f);
  }

  void PlaceTeacher() {
    NeighbourController& teacher = Teacher();
    teacher.NavAgent->SetEnabled(false);
    teacher.wayPointMovement->SetEnabled(false);
    Tweens().Stop(teacher.Object());
    teacher.Object().SetPose(positionOnRedirectStart->GetPose());
    teacher.NavAgent->SetEnabled(true);
  }
};

REGISTER_COMPONENT(RedirectToBathroom);
REGISTER_COMPONENT(HairColorRedirection);
REGISTER_COMPONENT(RedirectEnemyToMeUpdated);

}  // namespace fm

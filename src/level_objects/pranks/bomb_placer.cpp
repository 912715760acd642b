#include "level_objects/pranks/prank_place.h"
#include "platform/platform.h"

namespace fm {

/// A prank place that shows `target2`, and for the stink bomb's key a camera too.
class BombPlacer : public PrankPlace {
 public:
  static void Describe(Type<BombPlacer>& type) {
    type.Base<PrankPlace>();
    type.Field("CinematicCamera", &BombPlacer::CinematicCamera);
    type.Field("target2", &BombPlacer::target2);
  }

  Ref<SceneObject> CinematicCamera, target2;

 private:
  static constexpr int kStinkBomb = 42;

  void OnInteraction() override {
    PlaceAndRetire();
    if (target2) target2->SetActive(true);
    if (DependencyObjectId == kStinkBomb && CinematicCamera) CinematicCamera->SetActive(true);
  }
};
REGISTER_COMPONENT(BombPlacer);

}  // namespace fm

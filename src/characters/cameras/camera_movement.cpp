/*
 * Each fixed step looks for a spot with a clear line to the player, then eases position and
 * rotation towards it by the same fraction.
 */
#include "platform/physics/physics_world.h"
#include "platform/platform.h"

namespace fm {

/// A camera that follows the player, and rises over his head when something comes between them.
class CameraMovement : public Component {
 public:
  static void Describe(Type<CameraMovement>& type) {
    type.Field("smooth", &CameraMovement::smooth).AtLeast(0);
    type.Field("player", &CameraMovement::player).Required();
    type.Field("relCameraPos", &CameraMovement::relCameraPos);
  }

  void OnCreated() override {
    // Half a metre short of the offset, so a ray from the usual spot ends before his origin: an
    // offset of 5 gives 4.5.
    reach_ = Length(relCameraPos) - 0.5f;
    goal_ = Object().Position();
  }

  void OnFixedStep() override {
    const Vec3 place = player->Position();
    for (const float rise : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
      // Goes from the usual offset to straight overhead, and the first clear spot wins. If none is
      // clear, goal_ keeps its earlier value.
      const Vec3 spot = place + Lerp(relCameraPos, kUp * reach_, rise);
      if (!SeesPlayerFrom(spot)) continue;
      goal_ = spot;
      break;
    }
    const float fraction = smooth * Clock().Delta();
    Object().SetPosition(Lerp(Object().Position(), goal_, fraction));
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(place - Object().Position()), fraction));
  }

  float smooth = 1.5f;
  Ref<SceneObject> player;
  /// Its usual offset from him, in the world.
  Vec3 relCameraPos{0};

 private:
  bool SeesPlayerFrom(Vec3 spot) const {
    const std::optional<RayHit> hit = Physics().Raycast({spot, Normalized(player->Position() - spot)}, reach_);
    return !hit || &hit->Object() == player.Get();
  }

  float reach_ = 0;
  Vec3 goal_{0};
};

REGISTER_COMPONENT(CameraMovement);

}  // namespace fm

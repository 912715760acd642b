/*
 * Turns pointer presses into ray casts and acts on what they hit: a collectable within reach flies
 * to the camera and is then pressed or wins the level, and a locker within reach is remembered in
 * magicObject_. The trigger puts a puppet in the same field. ReLifeAction starts the growth of
 * whatever the field holds, and OnFrame carries it on until the win is scheduled. OnFrame also
 * watches for the last collectable to go, then shows questionMarkCard.
 */
#include "core/game_manager.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "interaction/approach/tool_collection.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/render/lights.h"

namespace fm {

/// Lets the player take things tagged "Collectable" by touching them, and brings a puppet to life. Its reach counts
/// from its own object, so it belongs on the player.
class DetectionScript : public Component {
 public:
  static void Describe(Type<DetectionScript>& type) {
    type.Field("puppetEnableObject", &DetectionScript::puppetEnableObject);
    type.Field("questionMarkCard", &DetectionScript::questionMarkCard);
    type.Action("ReLifeAction", &DetectionScript::ReLifeAction);
  }

  // With nothing remembered the flag becomes false, so growth starts only when there is an object
  // to grow.
  void ReLifeAction() { puppetReLife_ = static_cast<bool>(magicObject_); }

  void OnStarted() override {
    if (auto* light = Object().Get<PointLight>(); light && Constant::CurrLevel == 9) light->SetEnabled(false);
  }

  void OnFrame() override {
    ShowCardWhenAllIsTaken();
    if (puppetReLife_) GrowPuppet();
    // A press on the interface is not a touch in the world, and Touch needs the main camera for
    // its ray.
    if (Input().WasPointerPressed() && !Input().IsPointerOverInterface() && Camera::Main()) Touch();
  }

  void OnTriggerEntered(Collider& other) override {
    if (other.HasTag("puppet")) magicObject_ = &other.Object();
  }

  Ref<SceneObject> puppetEnableObject, questionMarkCard;

 private:
  static constexpr float kCollectReach = 8, kLockerReach = 5;  // metres

  void ShowCardWhenAllIsTaken() {
    if (!questionMarkCard || isCardShown_ || !PreferenceManager::getLabColliderChecked()) return;
    // The scene is searched only when the one that was last found has gone.
    if (!untaken_ || !untaken_->IsActive()) untaken_ = Scenes().FindByTag(Constant::TAG::COLLECTABLE);
    if (untaken_) return;
    questionMarkCard->SetActive(true);
    isCardShown_ = true;
  }

  void GrowPuppet() {
    // Adds one unit of scale a second from 0.15, so the end at 0.65 comes after about half a
    // second. A long frame that jumps from 0.6 to 0.8 skips the scaling, so the object is not seen
    // oversized before it is hidden.
    puppetScale_ += Clock().Delta();
    if (puppetScale_ <= 0.7f) magicObject_->SetLocalScale(Vec3(puppetScale_));
    if (puppetScale_ < 0.65f) return;
    if (puppetEnableObject) puppetEnableObject->SetActive(true);
    magicObject_->SetActive(false);
    GameManager::Instance->Schedule(&GameManager::ShowLevelWin, 1);
    puppetReLife_ = false;
  }

  void Touch() {
    const std::optional<RayHit> hit = Physics().Raycast(Camera::Main()->ScreenRay(Input().PointerPosition()));
    if (!hit) return;
    SceneObject& touched = hit->Object();
    // Measured from this object, not from the camera: at 6 metres a collectable can be taken, but
    // a locker is ignored.
    const float distance = Distance(touched.Position(), Object().Position());
    if (touched.HasTag("locker") && distance < kLockerReach) magicObject_ = &touched;
    // A second touch during its flight would take it twice.
    if (touched.HasTag(Constant::TAG::COLLECTABLE) && distance <= kCollectReach) {
      hit->collider->SetEnabled(false);
      Start(Collect(&touched));
    }
  }

  static Routine Collect(Ref<SceneObject> object) {
    co_await FlyToCamera(object, GameManager::Instance->playerCam->Position());
    // Counted before the scene check, so a flight that ends outside the gameplay scene still
    // counts but does nothing more.
    ++Constant::objectsCounter;
    if (Scenes().ActiveScene() != Constant::SCENE::GAME_PLAY) co_return;
    if (auto* interactable = object->Get<Interactable>()) {
      interactable->Press();
    } else {
      GameManager::Instance->ShowLevelWin();
    }
  }

  Ref<SceneObject> magicObject_, untaken_;
  float puppetScale_ = 0.15f;
  bool puppetReLife_ = false;
  bool isCardShown_ = false;
};
REGISTER_COMPONENT(DetectionScript);

}  // namespace fm

/*
 * Carries out what the teacher's animation clips ask for by name: it shows and hides props,
 * changes her eyes and face overlays, moves her, makes her speak and poses the cameras on her.
 * `Describe` ties each event name to a method, and most methods act at once, while fades run as
 * routines. Tears and cake are opacities written to materials, so they last until something writes
 * them again. `Reset` clears both overlays, and `Compose` cleans up after an interrupted clip.
 * Several actions work only in single play or in episode 1.
 */
#include "level_objects/teacher/animation_events.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/timing/tweens.h"

namespace fm {
namespace {

constexpr const char* kOpacity = "_Opacity";
constexpr float kHidden = -1;
constexpr float kShown = 0.4f;
constexpr int kOneArmLayer = static_cast<int>(AnimationLayerNames::OneArmLayer);
using Faces = EnemyAnimationController::Triggers;

bool IsSinglePlay() { return CentralVariables::GAME_TYPE == gType::single; }

/// Not every figure of her has every prop.
void Show(SceneObject* prop, bool shown) {
  if (prop) prop->SetActive(shown);
}

// An overlay that is not set is skipped, so callers need no check of their own.
void SetOpacity(const MaterialRef& overlay, float opacity) {
  if (overlay) overlay->SetFloat(kOpacity, opacity);
}

// The material is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the waits.
Routine FadeOut(MaterialRef overlay) {
  co_await NextFrame();
  if (!overlay) co_return;
  // The step comes before the test, so an overlay already at -1 goes down once more, to -1.1, and
  // the loop ends.
  do {
    overlay->SetFloat(kOpacity, overlay->GetFloat(kOpacity) - 0.1f);
    co_await Seconds(0.05f);
  } while (overlay->GetFloat(kOpacity) > kHidden);
}

/// Turns the rig to her front, and poses one of its cameras.
Camera& PoseFromFront(SceneObject& camera, Vec3 position, Vec3 angles) {
  // The camera needs a parent. Its position and angles are read inside the turned rig, so the
  // numbers of the shots below hold only together with this half-turn.
  camera.Parent()->SetLocalEuler({0, 180, 0});
  camera.SetLocalPosition(position);
  camera.SetLocalEuler(angles);
  return *camera.Get<Camera>();
}

}  // namespace

REGISTER_COMPONENT(AnimationEvents);

void AnimationEvents::Describe(Type<AnimationEvents>& type) {
  type.Field("neighbor", &AnimationEvents::neighbor);
  type.Field("NeighborTransform", &AnimationEvents::NeighborTransform);
  type.Field("holdingItemsList", &AnimationEvents::holdingItemsList);
  type.Field("GlassInHand", &AnimationEvents::GlassInHand);
  type.Field("CupOfTea", &AnimationEvents::CupOfTea);
  type.Field("forceOnCupDiretion", &AnimationEvents::forceOnCupDiretion);
  type.Field("DustingCloth", &AnimationEvents::DustingCloth);
  type.Field("MouseTrap", &AnimationEvents::MouseTrap);
  type.Field("FingersAfterTrap", &AnimationEvents::FingersAfterTrap);
  type.Field("steamFromEars", &AnimationEvents::steamFromEars);
  type.Field("cakeSplattersOnFace", &AnimationEvents::cakeSplattersOnFace);
  type.Field("cakeOnBody", &AnimationEvents::cakeOnBody);
  type.Field("cameraForLevelFail", &AnimationEvents::cameraForLevelFail);
  type.Field("l_eye", &AnimationEvents::l_eye);
  type.Field("r_eye", &AnimationEvents::r_eye);
  type.Field("normalEyes_Material", &AnimationEvents::normalEyes_Material);
  type.Field("redEyes_Material", &AnimationEvents::redEyes_Material);
  type.Field("greenEyes_Material", &AnimationEvents::greenEyes_Material);
  type.Field("tearsInEyes_Material", &AnimationEvents::tearsInEyes_Material);
  type.Field("cakeOnFace_Material", &AnimationEvents::cakeOnFace_Material);
  type.Field("scream", &AnimationEvents::scream);
  type.Field("clipOnGetup", &AnimationEvents::clipOnGetup);

  type.Action("DisableAllHoldingItems", &AnimationEvents::DisableAllHoldingItems);
  type.Action("EnableGlass", &AnimationEvents::EnableGlass);
  type.Action("DisableGlass", &AnimationEvents::DisableGlass);
  type.Action("EnableWater", &AnimationEvents::EnableWater);
  type.Action("AddMaskAfterHavingTea", &AnimationEvents::AddMaskAfterHavingTea);
  type.Action("ThrowCup", &AnimationEvents::ThrowCup);
  type.Action("DisableSleepingBubbles", &AnimationEvents::DisableSleepingBubbles);
  type.Action("SwellFingers", &AnimationEvents::SwellFingers);
  type.Action("EnableMouseTrap", &AnimationEvents::EnableMouseTrap);
  type.Action("EnableStarsOnHead", &AnimationEvents::EnableStarsOnHead);
  type.Action("DisableStarsOnHead", &AnimationEvents::DisableStarsOnHead);
  type.Action("EnableDustingCloth", &AnimationEvents::EnableDustingCloth);
  type.Action("DisableDustingCloth", &AnimationEvents::DisableDustingCloth);
  type.Action("ShowCakeOnBody", &AnimationEvents::ShowCakeOnBody);
  type.Action("vanishCakeOnBody", &AnimationEvents::vanishCakeOnBody);
  type.Action("PositionSet", &AnimationEvents::PositionSet);
  type.Action("ReduceLayerWeight", &AnimationEvents::ReduceLayerWeight);
  type.Action("IncreaseLayerWeight", &AnimationEvents::IncreaseLayerWeight);
  type.Action("PlayDialogueOnGetUp", &AnimationEvents::PlayDialogueOnGetUp);
  type.Action("StartStompEffect", &AnimationEvents::StartStompEffect);
  type.Action("EndStompEffect", &AnimationEvents::EndStompEffect);
  type.Action("SteamFromEars", &AnimationEvents::SteamFromEars);
  type.Action("Reset", &AnimationEvents::Reset);
  type.Action("ShowTearsInEyes", &AnimationEvents::ShowTearsInEyes);
  type.Action("RemoveTearsFromEyes", &AnimationEvents::RemoveTearsFromEyes);
  type.Action("ShowCakeOnFace", &AnimationEvents::ShowCakeOnFace);
  type.Action("VanishCakeFromFace", &AnimationEvents::VanishCakeFromFace);
  type.Action("MakeGreenEyes", &AnimationEvents::MakeGreenEyes);
  type.Action("MakeAngerEyes", &AnimationEvents::MakeAngerEyes);
  type.Action("MakeNormalEyes", &AnimationEvents::MakeNormalEyes);
  type.Action("AngryFace", &AnimationEvents::AngryFace);
  type.Action("PainOnFace", &AnimationEvents::PainOnFace);
  type.Action("FearOnFace", &AnimationEvents::FearOnFace);
  type.Action("ShockedFace", &AnimationEvents::ShockedFace);
  type.Action("ResetFaceLayer", &AnimationEvents::ResetFaceLayer);
  type.Action("EnableCameraFail", &AnimationEvents::EnableCameraFail);
  type.Action("DisableCameraFail", &AnimationEvents::DisableCameraFail);
  type.Action("SmokeFromEarCameraAngle", &AnimationEvents::SmokeFromEarCameraAngle);
  type.Action("BustedCameraAngle", &AnimationEvents::BustedCameraAngle);
  type.Action("BustedCameraAngleWhileStand", &AnimationEvents::BustedCameraAngleWhileStand);
  type.Action("CameraShake", &AnimationEvents::CameraShake);
  // These names share one empty handler, so a clip that raises them still finds an action.
  for (const char* name :
       {"EnableSleepingTexture", "DisableSleepingTexture", "SnortingSound", "EnableCupInHand", "DisableCupFromHand"}) {
    type.Action(name, &AnimationEvents::Accept);
  }
  // This event carries a number, so it needs the handler that takes a float.
  type.Action("ShakeSecondaryCameraUpDown", &AnimationEvents::AcceptAngle);
}

// The animator is used without a test, so it must sit on this same object.
Animator& AnimationEvents::GetAnimator() const { return *Object().Get<Animator>(); }
// Looked up at each call and used without a test, so the actions for speech, the face layer and
// the camera angles need her controller above this object.
NeighbourController& AnimationEvents::Teacher() const { return *Ref(Object().GetInParent<NeighbourController>()); }

// Materials are shared, and outlive the level that has changed them.
void AnimationEvents::OnEnabled() {
  if (IsSinglePlay()) Reset();
}

SceneObject* AnimationEvents::Prop(EnemyHoldingItems prop) const {
  const auto index = static_cast<size_t>(prop);
  // The index is unsigned, so a negative value turns into a huge one and fails the same test. With
  // four props in the list, index 3 is the last that gives an object and 4 gives null.
  return index < holdingItemsList.size() ? holdingItemsList[index].Get() : nullptr;
}

void AnimationEvents::Compose() {
  // This covers both the eyes and the steam. Unlike `Reset`, `Compose` leaves the cake on her face
  // alone.
  EndStompEffect();
  // The tears go at once, without the fade that `RemoveTearsFromEyes` starts.
  SetOpacity(tearsInEyes_Material, kHidden);
  DisableCameraFail();
}

void AnimationEvents::DisableAllHoldingItems() {
  for (SceneObject* prop : holdingItemsList) Show(prop, false);
}

void AnimationEvents::EnableGlass() {
  // A figure with no glass to hold leaves the one on the table in sight, so the glass does not
  // vanish from the scene.
  if (!GlassInHand) return;
  GlassInHand->SetActive(true);
  Show(Scenes().FindByTag("GlassOnTable"), false);
}

void AnimationEvents::DisableGlass() { Show(GlassInHand, false); }

void AnimationEvents::EnableWater() {
  // A level without a tap is accepted, but a tap that is found must have a child at index 1.
  if (const SceneObject* tap = Scenes().FindByTag("TapWater")) tap->Child(1).SetActive(true);
}

void AnimationEvents::AddMaskAfterHavingTea() { GetAnimator().SetBool("CupInHand", true); }

void AnimationEvents::ThrowCup() {
  if (!IsSinglePlay()) return;
  // The cup leaves her hand before it is pushed, so that her arm no longer carries it along.
  CupOfTea->SetParent(nullptr);
  auto* body = CupOfTea->Get<RigidBody>();
  if (!body) return;
  // Normalizing leaves only the direction, so the impulse is 2 whether the target is half a unit
  // away or four units.
  body->AddForce(Normalized(forceOnCupDiretion->Position() - CupOfTea->Position()) * 2.0f, ForceMode::Impulse);
  body->useGravity = true;
  // Clears the flag that `AddMaskAfterHavingTea` has set.
  GetAnimator().SetBool("CupInHand", false);
}

void AnimationEvents::DisableSleepingBubbles() {
  if (IsSinglePlay()) Show(Scenes().FindByTag("SleepingBubbles"), false);
}

void AnimationEvents::SwellFingers() {
  for (SceneObject* finger : FingersAfterTrap) {
    finger->SetActive(true);
    // The target comes from the scale at the time of the call: a finger at scale 1 swings between
    // 1 and 1.2.
    Tweens().ScaleTo(*finger, finger->LocalScale() * 1.2f,
                     {.time = 0.2f, .ease = Ease::InOutSine, .loop = TweenLoop::PingPong});
  }
}

void AnimationEvents::EnableMouseTrap() {
  Show(MouseTrap, true);
  // The trap on the table goes as the one on her hand appears, so the two look like one. It is
  // found by name, so the scene object must keep it.
  Show(Scenes().FindByName("Mouse_Trap_OnTable"), false);
}

void AnimationEvents::EnableStarsOnHead() { Show(Prop(EnemyHoldingItems::StarsOnHead), true); }
void AnimationEvents::DisableStarsOnHead() { Show(Prop(EnemyHoldingItems::StarsOnHead), false); }

void AnimationEvents::EnableDustingCloth() {
  // In other episodes both cloth actions do nothing, and the cloth stays as the scene has it.
  if (Constant::CurrEP == 1) Show(DustingCloth, true);
}

void AnimationEvents::DisableDustingCloth() {
  if (Constant::CurrEP == 1) Show(DustingCloth, false);
}

void AnimationEvents::ShowCakeOnBody() { Show(cakeOnBody, true); }
void AnimationEvents::vanishCakeOnBody() { Show(cakeOnBody, false); }

void AnimationEvents::PositionSet() {
  if (!neighbor || !NeighborTransform) return;
  // The agent goes off before the move so that navigation does not steer her away from the pose.
  // It is left off here, so code that wants her to walk again must enable it.
  neighbor->Get<NavAgent>()->SetEnabled(false);
  neighbor->SetPose(NeighborTransform->GetPose());
}

// Takes the one-arm layer out of the blend, and `IncreaseLayerWeight` brings it back in full; both
// set the weight at once.
void AnimationEvents::ReduceLayerWeight() { GetAnimator().SetLayerWeight(kOneArmLayer, 0); }
void AnimationEvents::IncreaseLayerWeight() { GetAnimator().SetLayerWeight(kOneArmLayer, 1); }
void AnimationEvents::PlayDialogueOnGetUp() { Teacher().Say(clipOnGetup); }
void AnimationEvents::SteamFromEars() { Show(steamFromEars, true); }

// Eyes, steam and scream start together. `EndStompEffect` takes back only the eyes and the steam,
// and does not cut the scream short.
void AnimationEvents::StartStompEffect() {
  MakeAngerEyes();
  SteamFromEars();
  ResetFaceLayer();
  Teacher().Say(scream);
}

void AnimationEvents::EndStompEffect() {
  MakeNormalEyes();
  Show(steamFromEars, false);
}

void AnimationEvents::Reset() {
  SetOpacity(tearsInEyes_Material, kHidden);
  SetOpacity(cakeOnFace_Material, kHidden);
}

void AnimationEvents::ShowTearsInEyes() { SetOpacity(tearsInEyes_Material, kShown); }
// Tears appear in one step but leave gradually, so they are still visible when this returns.
void AnimationEvents::RemoveTearsFromEyes() { Start(FadeOut(tearsInEyes_Material)); }

void AnimationEvents::ShowCakeOnFace() {
  Show(cakeSplattersOnFace, true);
  // A random shift of up to half the texture either way makes the cake look different each time.
  // It is set before the opacity, so the cake is already in place when it shows.
  if (cakeOnFace_Material) cakeOnFace_Material->textureOffset = {0, Random().Float(-0.5f, 0.5f)};
  SetOpacity(cakeOnFace_Material, kShown);
}

void AnimationEvents::VanishCakeFromFace() { Start(VanishCake()); }

Routine AnimationEvents::VanishCake() {
  // Waiting for the whole fade keeps the splatters and the cake on her body until the face is
  // clear. With no overlay material the fade ends after one frame, and both are hidden then.
  co_await FadeOut(cakeOnFace_Material);
  Show(cakeSplattersOnFace, false);
  Show(cakeOnBody, false);
}

void AnimationEvents::SetEyes(const MaterialRef& material) {
  // Both renderers are used without a test, so a figure needs both eyes set, also for `Compose`
  // and the stomp effect.
  r_eye->SetMaterial(material);
  l_eye->SetMaterial(material);
}

// The four faces only raise a trigger; what follows is up to the animator's own transitions.
void AnimationEvents::AngryFace() { GetAnimator().SetTrigger(Faces::Angry); }
void AnimationEvents::PainOnFace() { GetAnimator().SetTrigger(Faces::Pain); }
void AnimationEvents::FearOnFace() { GetAnimator().SetTrigger(Faces::Fear); }
void AnimationEvents::ShockedFace() { GetAnimator().SetTrigger(Faces::Shock); }

void AnimationEvents::ResetFaceLayer() {
  // The routine is the controller's, but it is started on this component.
  Start(Teacher().animationController->ChangeLayerWeights(AnimationLayerNames::FaceLayer, 0, 0));
}

void AnimationEvents::EnableCameraFail() {
  if (!cameraForLevelFail) return;
  cameraForLevelFail->SetActive(true);
  // In single play the player's camera then draws only what lies within 1 unit of it.
  if (IsSinglePlay())
    GameManager::Instance->playerController->movementController->mainCamera->Get<Camera>()->farClip = 1;
}

void AnimationEvents::DisableCameraFail() { Show(cameraForLevelFail, false); }

void AnimationEvents::SmokeFromEarCameraAngle() {
  // The returned camera is not used, because this shot keeps the field of view that the camera
  // already has.
  PoseFromFront(*Teacher().secondaryCamera, {-0.176f, 1.93f, -2.0123f}, {17.8f, 6, 0});
}

void AnimationEvents::BustedCameraAngle() {
  // This shot and the standing one below use the same camera, and each sets the rig, position,
  // angles and field of view, so they can follow one another in either order.
  PoseFromFront(*Teacher().cameraForFullScreenReaction, {0.059f, 1.13f, -0.983f}, Vec3(0)).fieldOfView = 43.5f;
}

void AnimationEvents::BustedCameraAngleWhileStand() {
  // Slightly higher than the other shot, 1.317 against 1.13, and further from the rig's centre,
  // 1.43 against 0.983.
  PoseFromFront(*Teacher().cameraForFullScreenReaction, {0.073f, 1.317f, -1.43f}, {0.781f, 0, -0.103f}).fieldOfView =
      43.5f;
}

void AnimationEvents::CameraShake() {
  // Shakes the camera that the two busted shots pose, for one second; the secondary camera is not
  // touched.
  Tweens().ShakeRotation(*Teacher().cameraForFullScreenReaction, Vec3(1), {.time = 1});
}

}  // namespace fm

/*
 * Plays the catch on either device and then opens the result screen. Play takes the controls away,
 * stops the camera's animator and runs the routine for this device's role. The intruder watches
 * through the catch camera, the teacher from a spot beside the two. The waits run whether or not
 * the avatars are found, so a missing one costs the picture but not the result.
 */
#include "multiplayer/ending/cinematic_level_end.h"

#include "multiplayer/avatar/anim_controller.h"
#include "multiplayer/avatar/avatars.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/avatar/look_camera_multiplayer.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/network/network_view.h"
#include "platform/physics/physics_world.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

// Metres.
constexpr float kWallClearance = 0.2f;
constexpr float kHerCollar = 1.4f;

void Pounce(ControlsAdapter& teacher, const ControlsAdapter& intruder) {
  SceneObject& figure = teacher.Object();
  figure.SetRotation(LookRotation(Flat(intruder.Object().Position() - figure.Position())));
  teacher.mAnimController->setAnim(AnimController::AnimState::ATTACK);
}

}  // namespace

REGISTER_COMPONENT(CinematicLevelEnd);

void CinematicLevelEnd::Describe(Type<CinematicLevelEnd>& type) {
  type.Field("myCam", &CinematicLevelEnd::myCam).Required();
  type.Field("ringside", &CinematicLevelEnd::ringside);
  type.Field("obstacles", &CinematicLevelEnd::obstacles);
}

Routine CinematicLevelEnd::Play() {
  MultiplayerUIController& screens = *GameManagerMultiplayer::Instance->mUIControllerMultiplayer;
  screens.DisableControls();
  myCam->Object().Get<Animator>()->speed = 0;
  if (CentralVariables::GAME_MODE == MP_MODE::Theif) {
    co_await PlayForIntruder();
  } else {
    co_await PlayForTeacher();
  }
  screens.ShowResultScreen(MP_MODE::Neighbor, Mission_State::Caught);
}

Routine CinematicLevelEnd::PlayForIntruder() {
  ControlsAdapter* teacher = Avatars::Teacher();
  const ControlsAdapter* intruder = Avatars::Intruder();
  if (Camera* camera = Avatars::CatchCamera(); camera && teacher && intruder) {
    Pounce(*teacher, *intruder);
    camera->SetEnabled(true);
    camera->Object().Parent()->LookAt(teacher->Object().Position() + kUp * kHerCollar);
  }
  co_await Seconds(2.5f);
}

Routine CinematicLevelEnd::PlayForTeacher() {
  // Held as a Ref because the waits below let frames pass; he is tested again before his mesh
  // goes.
  const Ref<ControlsAdapter> intruder = Avatars::Intruder();
  if (ControlsAdapter* teacher = Avatars::Teacher(); teacher && intruder) {
    intruder->mNetworkView->SetEnabled(false);  // he stays where she has caught him
    teacher->ShowMesh(true);
    // Comes before the camera is placed, since LookFromRingside counts its sides from her
    // rotation.
    Pounce(*teacher, *intruder);
    LookFromRingside(teacher->Object(), intruder->Object().Position() + kUp);
  }
  co_await Seconds(0.8f);
  if (intruder) intruder->DisableMesh();
  co_await Seconds(1.5f);
}

void CinematicLevelEnd::LookFromRingside(const SceneObject& teacher, Vec3 victim) {
  const Vec3 middle = teacher.Position() + Flat(victim - teacher.Position()) / 2.0f + kUp * ringside.y;
  Vec3 best{0};
  // Each side mirrors ringside in her frame and drops its height, which middle already has. With
  // {2.2, 1.4, -0.9} the first arm is {2.2, 0, -0.9}, about 2.38 metres long. If a wall stops it
  // after 1.2 metres and the third is clear, the third wins.
  for (const Vec3 side : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)}) {
    const Vec3 arm = teacher.Rotation() * (ringside * side);
    const auto hit = Physics().SphereCast({middle, Normalized(arm)}, kWallClearance, Length(arm), obstacles);
    const Vec3 free = hit ? ClampLength(arm, hit->distance) : arm;
    // Arms of equal length can differ by rounding after the turn; the extra centimetre keeps the
    // earlier side unless a later one is truly longer.
    if (Length(free) > Length(best) + 0.01f) best = free;
  }
  SceneObject& pivot = *myCam->Object().Parent();
  pivot.SetPosition(middle + best);
  // The view tips down a little: from 1.4 metres above her position it aims at 1.1.
  pivot.LookAt(middle - kUp * 0.3f);
}

}  // namespace fm

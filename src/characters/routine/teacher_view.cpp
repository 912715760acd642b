/*
 * Moves the teacher's picture between a small inset and the whole screen, and takes the player's
 * controls and HUD away while it fills the screen. There are two full-screen views: the level's
 * opening, which uses the rig's enlarged camera, and a reaction, which uses a camera of the
 * neighbour controller. Each has a flag that tells whether it is open, and closing gives back what
 * opening took. The end of the opening also arms the countdown to her visit to the player.
 */
#include "characters/routine/teacher_view.h"

#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/routine/teacher_cue.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_ai.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/guidance/assistant.h"
#include "core/hud/hud.h"
#include "core/level/level_data.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

// The rig's children.
constexpr int kInset = 0;
constexpr int kEnlarged = 1;

HUD& Hud() { return *GameManager::Instance->mhud; }
PlayerController& Player() { return *GameManager::Instance->playerController; }
Camera& PlayerCamera() { return *Player().movementController->mainCamera->Get<Camera>(); }

void ShowHudItems(bool shown) {
  Hud().ToggleHudItems(shown);
  Hud().ToggleInventoryTrayCanvas(shown);
  Hud().JoyStick->SetActive(shown);
}

}  // namespace

void TeacherView::SetPose(Vec3 angle, Vec3 position, float fieldOfView) {
  SceneObject* rig = routine_.SecondaryCamera;
  if (!rig) return;
  // An angle of (10, 90, 0) turns the rig by 90 about the vertical and tilts each camera by 10, so
  // the cameras swing around the rig's centre when the yaw changes.
  rig->SetLocalEuler({0, angle.y, 0});
  for (SceneObject* camera : rig->Children()) {
    camera->SetLocalEuler({angle.x, 0, angle.z});
    camera->SetLocalPosition(position);
  }
  for (const int child : {kInset, kEnlarged}) rig->Child(child).Get<Camera>()->fieldOfView = fieldOfView;
}

void TeacherView::ApplySmallViewRule() {
  const bool applies = CentralVariables::GAME_TYPE == gType::single && Constant::CurrEP != 1 && Constant::CurrEP != 3 &&
                       Constant::CurrLevel != 2;
  // SetPose writes the field of view of both cameras, so this has to come after it to have an
  // effect. The enlarged camera keeps the cue's value.
  if (applies) routine_.SecondaryCamera->Child(kInset).Get<Camera>()->fieldOfView = kTeacherFieldOfView;
}

void TeacherView::FollowOpening(int taskPlace) {
  const LevelData* level = GameManager::Instance->Level();
  if (!level) return;
  // The flag keeps a second call for the same place from opening the view again, and an end
  // without a start from closing one.
  if (taskPlace == level->fullScreenStartTaskNum && !routine_.isCameraEnlarged) {
    Enlarge();
  } else if (taskPlace == level->fullScreenEndTaskNum && routine_.isCameraEnlarged) {
    Reduce();
  }
}

void TeacherView::Enlarge() {
  routine_.isCameraEnlarged = true;
  ClearScreen(true);
  routine_.SecondaryCamera->Child(kInset).SetActive(false);
  routine_.SecondaryCamera->Child(kEnlarged).SetActive(true);
  // The player's camera stays on but draws next to nothing beyond one unit; Reduce sets the
  // distance back to 200.
  PlayerCamera().farClip = 1;
  Player().StopPlayerMovementRotation();
}

void TeacherView::Reduce() {
  // The flag is cleared at once but its old value is kept, so that onOpeningEnded is raised only
  // if the view was really enlarged.
  const bool wasOpening = std::exchange(routine_.isCameraEnlarged, false);
  routine_.SecondaryCamera->Child(kInset).SetActive(true);
  HUD& hud = Hud();
  hud.EnlargeSecondaryCamera(true);
  hud.ToggleCam();
  const LevelData* level = GameManager::Instance->Level();
  const bool showsHud = !level || level->showHUDInStart;
  ShowHudItems(showsHud);
  PlayerCamera().farClip = 200;
  Player().ResumePlayerMovementRotation();
  routine_.SecondaryCamera->Child(kEnlarged).SetActive(false);
  hud.Assistant->Get<Assistant>()->EnableDisableSkipCinematicButton(false);
  ArmVisit();
  if (level && wasOpening) level->onOpeningEnded.Raise();
}

// She comes sooner in later levels, and sooner again in one that he has tried before.
void TeacherView::ArmVisit() {
  const int plays = GameManager::Instance->enemyAI->CurrentPlayCount();
  // A negative count means no visit is armed at all.
  if (plays < 0) return;
  // With a base time of 60, level 3 and 2 plays leave 60 - 3 * 2 = 54 seconds. With 0 plays the
  // base time stands.
  routine_.remainingTimeToMoveToPlayer = routine_.remainingTimeValue - Constant::CurrLevel * plays;
  routine_.Start(routine_.MoveToPlayer());
}

void TeacherView::ClearScreen(bool isLevelEnding) {
  Hud().EnlargeSecondaryCamera(false);
  if (isLevelEnding) ShowHudItems(false);
}

void TeacherView::OpenReaction(bool hasArrived) {
  isReactionOpen_ = true;
  routine_.neighborController->cameraForFullScreenReaction->SetActive(true);
  ClearScreen(hasArrived);
  if (!hasArrived) return;
  // Zero means that nothing is saved. Without this test a second opening would save the narrowed
  // value of 1, and closing would leave the player with it.
  if (playerFieldOfView_ == 0) playerFieldOfView_ = PlayerCamera().fieldOfView;
  PlayerCamera().fieldOfView = 1;
  Player().StopPlayerMovementRotation();
  // He can neither see nor run now, so she must not spot him.
  routine_.neighborController->DisableLineOfSight();
}

void TeacherView::CloseReaction() {
  // Calls without an open reaction end here, so callers need not know whether one is showing.
  if (!std::exchange(isReactionOpen_, false)) return;
  routine_.neighborController->cameraForFullScreenReaction->SetActive(false);
  Hud().EnlargeSecondaryCamera(true);
  // The reaction was opened before she arrived, so the player kept his view and controls and there
  // is nothing more to give back.
  if (playerFieldOfView_ == 0) return;
  PlayerCamera().fieldOfView = std::exchange(playerFieldOfView_, 0);
  Player().ResumePlayerMovementRotation();
  ShowHudItems(true);
}

}  // namespace fm

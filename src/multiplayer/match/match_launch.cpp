/*
 * Turns the end of a countdown into a running match. launchControls draws a start, then creates
 * the avatar on the first launch or restarts the existing one on a rematch, and after that sets
 * the phase, the camera, the bot and the clock. Whether mControlsAdapter is set decides between
 * the two paths. A bot match stays in the local scene and lends its teacher to the GameManager
 * hub, while an online one spawns the avatar through the room service.
 */
#include "characters/routine/way_point.h"
#include "characters/routine/way_point_movement.h"
#include "characters/teacher/alert_component.h"
#include "characters/teacher/enemy_animation_controller.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "multiplayer/avatar/anim_controller.h"
#include "multiplayer/avatar/avatars.h"
#include "multiplayer/avatar/controls_adapter.h"
#include "multiplayer/avatar/look_camera_multiplayer.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "multiplayer/world/level_data_multiplayer.h"
#include "platform/network/room_client.h"
#include "platform/platform.h"
#include "platform/render/camera.h"

namespace fm {
namespace {

constexpr int kMatchLength = 300;    // seconds
constexpr float kBotStartDelay = 2;  // seconds

// Integer division splits the draw into three runs: 0 to 32 gives index 0, 33 to 65 gives 1, and
// 66 to 98 gives 2.
Pose DrawStart(const std::array<Ref<SceneObject>, 3>& points) { return points[Random().Int(0, 98) / 33]->GetPose(); }

}  // namespace

// ObjectivePopUp adds this text to its label when it starts, so the level has to be spawned before
// then.
void GameManagerMultiplayer::SpawnLevel() { CentralVariables::MISSION_OBJECTIVE = mLevelDataMultiplayer->SpawnLevel(); }

void GameManagerMultiplayer::launchControls() {
  // Both launch popups end in this method. The first call leaves Starting, so a second one cannot
  // launch again.
  if (phase_ != Phase::Starting) return;
  const bool isIntruder = CentralVariables::GAME_MODE == MP_MODE::Theif;
  const bool isBot = CentralVariables::isLocalMultiplayer;
  const Pose start = DrawStart(isIntruder ? spawnPointIntruder : spawnPointNeighbor);
  if (mControlsAdapter) {
    ResetControlsForRematch(start.position);
  } else {
    CreateAvatar(isIntruder ? intrudor : neighbor, start);
  }
  Constant::LogDesignEvent(!isIntruder ? "Multiplayer:MatchStart:Teacher"
                           : isBot     ? "Multiplayer:BotMatchStart:Theif"
                                       : "Multiplayer:MatchStart:Theif");
  PreferenceManager::setPlayedMultiplayer();
  trapsParent->SetActive(true);
  phase_ = Phase::Playing;
  launchTime_ = Clock().Time();
  CentralVariables::Curr_Mission_State = Mission_State::Started;
  if (mControlsAdapter->isAlreadySit) mUIControllerMultiplayer->OnStandPressed();
  myCam->Reset(mControlsAdapter->eyeHeight, start.rotation);
  if (isBot) SpawnBot();
  mUIControllerMultiplayer->StartGameplay(kMatchLength);
}

void GameManagerMultiplayer::CreateAvatar(const Template& original, const Pose& start) {
  SceneObject& avatar = CentralVariables::isLocalMultiplayer ? Scenes().Spawn(original, {.pose = start})
                                                             : RoomService().Spawn(original, start);
  mControlsAdapter = avatar.Get<ControlsAdapter>();
  mControlsAdapter->TakeControls();
}

void GameManagerMultiplayer::ResetControlsForRematch(Vec3 start) {
  if (ControlsAdapter* intruder = Avatars::Intruder()) {
    intruder->mNetworkView->SetEnabled(true);
    intruder->mAnimController->setHandAnim(false);
  }
  if (Camera* camera = Avatars::CatchCamera()) camera->SetEnabled(false);
  mControlsAdapter->Restart(start);
  // The bot's catch went through the HUD, which remembers it and has stopped the avatar.
  if (CentralVariables::isLocalMultiplayer) GameManager::Instance->mhud->EnableControls();
}

void GameManagerMultiplayer::SpawnBot() {
  // The first match finds both null. The target needs destroying by itself, because it was
  // detached from its parent below.
  for (SceneObject* old : {BotClone, botTarget_}) {
    if (old) old->Destroy();
  }
  BotClone = &Scenes().Spawn(Bot, {.pose = DrawStart(spawnPointNeighbor)});
  const Ref<NeighbourController> teacher = BotClone->Get<NeighbourController>();
  GameManager& hub = *GameManager::Instance;
  // The hub's references are replaced together, so that code going through GameManager finds this
  // bot and not the destroyed one.
  hub.neighbor = BotClone;
  hub.neighbourController = teacher;
  hub.wayPointMovement = teacher->wayPointMovement;
  hub.alertComponent = teacher->alert;
  hub.enemyAI = teacher->enemyAI;
  teacher->EnableLineOfSight();
  teacher->animationController->ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
  teacher->wayPointMovement->Init(kBotStartDelay);
  botTarget_ = &teacher->wayPointMovement->wayPointsData.at(0)->Object();
  // Without a parent, the way point no longer moves with it and is not destroyed along with it.
  botTarget_->SetParent(nullptr);
}

}  // namespace fm

#pragma once

#include <vector>

#include "core/hud/level_fail_case.h"
#include "platform/scene/component.h"

namespace fm {

class AlertComponent;
class Camera;
class CameraShake;
class ChockeyLockManager;
class ControlsAdapter;
class DoorLockManager;
class EnemyAI;
class GameplayStockInventory;
class HintManager;
class HUD;
class InventoryManager;
class InventoryTrayCanvas;
class LevelData;
class LevelSpawner;
class NeighbourController;
class PlayerController;
class SoundManager;
class StunnModule;
class WayPointMovement;
class WindowLockManager;

/// The hub of a gameplay scene, through which its components reach each other. It is created and started first.
class GameManager : public Component {
 public:
  static void Describe(Type<GameManager>& type);
  /// Empty outside a gameplay scene.
  static inline Ref<GameManager>& Instance = LaunchState<Ref<GameManager>>();

  /// The level being played; null until it is built, and in a match.
  LevelData* Level() const;

  void ShowLevelWin();
  /// For the caller to start as a routine of its own.
  Routine ShowLevelFail(float delay, LevelFailCase failCase);

  void HurtEffect();
  void ShowScreenElectricEffect(float time);
  void ShakeCameraForTime(float seconds);
  void Toggle_SecondaryCamera();

  /// Keys of the doors that open by number. Key 0 is held from the start.
  bool hasKey(int keyId) const;
  void AddKeyToInventory(int keyId);

  void OnCreated() override { Instance = this; }
  void OnStarted() override;
  void OnFrame() override;

  Ref<HUD> mhud;
  Ref<HintManager> hintManager;
  Ref<LevelSpawner> levelSpawner;
  Ref<SoundManager> soundManager;

  Ref<SceneObject> player;
  Ref<SceneObject> playerCam;
  Ref<PlayerController> playerController;
  Ref<StunnModule> stunnModule;
  Ref<CameraShake> shakeEffect;
  Ref<ControlsAdapter> multiplayerControlerAdpter;

  Ref<SceneObject> neighbor;
  Ref<NeighbourController> neighbourController;
  Ref<WayPointMovement> wayPointMovement;
  Ref<AlertComponent> alertComponent;
  Ref<EnemyAI> enemyAI;
  Ref<Camera> secondaryCamera;

  Ref<InventoryManager> inventoryManager;
  Ref<InventoryTrayCanvas> inventoryTrayCanvas;
  Ref<GameplayStockInventory> stockInventory;
  Ref<DoorLockManager> doorLockManager;
  Ref<WindowLockManager> windowLockManager;
  Ref<ChockeyLockManager> chockeyLockManager;

  /// While false, the player neither walks nor turns.
  bool IsInputAllowed = true;
  /// While false, the instruction step stands.
  bool canUpdateContext = true;
  /// Stars picked up in this level.
  int STARS = 0;

 private:
  bool MayPause() const;
  void HideHurtEffect();
  void HideShockEffect();

  std::vector<int> doorKeys_;
};

}  // namespace fm

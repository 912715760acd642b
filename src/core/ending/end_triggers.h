#pragma once

#include "platform/scene/component.h"

namespace fm {

// Volumes that end a level. The HUD sees to it that only the first ending counts.

/// Wins when the player walks in, and goes.
class LevelWin : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;
};

/// Wins some time after the teacher has walked in.
class ShowLevelEnd : public Component {
 public:
  static void Describe(Type<ShowLevelEnd>& type);
  void ShowEnd();
  void OnTriggerEntered(Collider& other) override;

  float delay = 3;  // seconds
};

/// Wins when the player first walks in, and shows `flashCam` a second later.
class CheckPoint : public Component {
 public:
  static void Describe(Type<CheckPoint>& type);
  void OnTriggerEntered(Collider& other) override;

  Ref<SceneObject> flashCam;

 private:
  void EnableCam() { flashCam->SetActive(true); }
};

/// Wins five seconds after the object named "Neighbor", the teacher's body, has walked in, if `reached` is shown as it
/// does.
class Finish : public Component {
 public:
  static void Describe(Type<Finish>& type);
  void OnTriggerEntered(Collider& other) override;

  Ref<SceneObject> reached;

 private:
  static Routine End();
};

/// Fails the level when its object bumps into the teacher.
class Intruder : public Component {
 public:
  void OnCollision(const Collision& collision) override;
};

}  // namespace fm

#pragma once

#include "platform/scene/component.h"

namespace fm {

/// Acts whenever its object comes into a camera's view.
class ActionOnBecameVisible : public Component {
 public:
  static void Describe(Type<ActionOnBecameVisible>& type);
  void OnViewChanged(bool inView) override;

  bool shouldEnableTarget = false;
  Ref<SceneObject> target;

 protected:
  virtual void PerformAction() {}

 private:
  Routine ShowTarget() const;
};

/// Ends the exercise in which the player turns until he sees this object.
class ActionAfterRotateTutorial : public ActionOnBecameVisible {
 private:
  void PerformAction() override;

  bool logSent_ = false;
};

/// Stops the game clock for as long as it is shown.
class TutorialPanel : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Goes when the player reaches it, and lets the clock run when anything leaves it.
class RadarTutorial : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;
};

}  // namespace fm

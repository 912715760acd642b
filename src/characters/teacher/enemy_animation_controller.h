#pragma once

#include "characters/teacher/enemy_states.h"
#include "platform/scene/component.h"

namespace fm {

class Animator;
class WayPointMovement;

/// The one way to change what the teacher's body and face play.
class EnemyAnimationController : public Component {
 public:
  struct Triggers {
    static constexpr const char *Angry = "Angry", *Pain = "Pain", *Fear = "Fear", *Shock = "Shock";
  };

  static void Describe(Type<EnemyAnimationController>& type);

  void ChangeAnimationState(Enemy_States newState, float animationSpeed, Enemy_Face_States faceAnimation);
  void ChangeFaceAnimation(Enemy_Face_States faceAnimation);
  /// For the caller to start on itself. The weight jumps after `waitTime` seconds.
  Routine ChangeLayerWeights(AnimationLayerNames layerName, float layerWeight, float waitTime);
  /// Leaves arms and face to the body's clip.
  void DropLayers(Component& owner);
  void OnMoveStart(Enemy_States animation);
  void OnAlert();
  /// She has reached a way point.
  void OnStop();
  /// Turns her model back to the way that she walks.
  void resetRotations();
  Enemy_States State() const { return state_; }

  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Animator> animator;
  Ref<WayPointMovement> Neighbor;
  /// Her model.
  Ref<SceneObject> Obj;

 private:
  Enemy_States state_ = Enemy_States::Idle;
};

}  // namespace fm

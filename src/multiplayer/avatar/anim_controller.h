#pragma once

#include "platform/scene/component.h"

namespace fm {

class Animator;
class NetworkView;

/// An avatar's animation, kept the same on both devices.
class AnimController : public Component {
 public:
  // The numbers are the animator's, and travel between devices.
  NESTED_NAMED_ENUM(AnimState, IDLE, WALK, RUN, SIT, ATTACK, DIE, DOUBLE_HANDED);

  static void Describe(Type<AnimController>& type);

  /// `IDLE` leaves a sitting avatar sitting.
  void setAnim(AnimState pAnim);
  void StandUp();
  /// Whether the gift box is in his hands.
  void setHandAnim(bool isHandUplift);

  void OnCreated() override;

  Ref<Animator> mAnimator;
  /// Heard by the opponent.
  Ref<SceneObject> runAudio;
  Ref<SceneObject> carriedBox;
  // Playback speeds at which the feet keep up with the ground.
  float walkRate = 1;
  float runRate = 1;

 private:
  void Switch(AnimState state);
  void Play(AnimState state);
  // What the other device may call.
  void ChangeAnimation(AnimState pAnimState);
  void ChangeHandAnimation(bool isHandUpliftState);

  Ref<NetworkView> view_;
  AnimState currAnim = AnimState::IDLE;
};

}  // namespace fm

#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/hand_goal.h"
#include "platform/scene/component.h"

namespace fm {

struct AnimatorGraph;
template <class V>
struct Codec;

/// Poses the objects below it by a state machine from content (docs/animation.md). It goes on the object that asks for
/// the model; clip events call the actions of the other components there.
///
/// Disabled, it holds its pose and goes on from there later. When its object is switched off it starts over.
/// A name that the state machine lacks is an error in the log.
class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);

  Animator();
  ~Animator() override;

  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  /// Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  bool HasParameter(std::string_view name) const;

  /// 0..1. A layer that is not there has none and takes none.
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// Jumps into a state, `progress` (0..1) of the way through its clip.
  void Play(std::string_view state, int layer = 0, float progress = 0);
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  /// The state that it is in or is fading into.
  const std::string& StateName(int layer = 0) const;
  /// 1 at the end of that state's clip, and counting on from there.
  float Progress(int layer = 0) const;
  /// Seconds at speed 1.
  float StateLength(std::string_view state, int layer = 0) const;

  /// For `OnHandGoals`; holds for this frame. The bones are LeftHand and RightHand.
  void SetHandGoal(Hand hand, const HandGoal& goal);

  /// Moves on and poses the objects. The platform does this in every frame.
  void Step(float seconds);

  void OnCheck() const override;
  void OnEnabled() override;
  void OnDisabled() override;

  float speed = 1;  // 0 freezes it
  /// Goes on while game time stands.
  bool realTime = false;

 private:
  /// A file's name under content/animators/, or the state machine itself.
  struct GraphField {
    std::shared_ptr<const AnimatorGraph> graph;
  };
  friend struct Codec<GraphField>;
  struct Runtime;

  Runtime& Running() const;
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view state, int layer) const;
  void PullHands();
  void FireTrigger(const std::string& name) { SetTrigger(name); }

  GraphField graph_;
  bool needsReceivers_ = false;
  mutable std::unique_ptr<Runtime> runtime_;
};

}  // namespace fm

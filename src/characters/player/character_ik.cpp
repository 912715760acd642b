/*
 * Eases one weight, shared by both hands, and passes it to the animator with each target's pose
 * whenever hand goals are asked for. The Animator must sit on the same object, where OnCreated
 * looks it up.
 */
#include "platform/animation/animator.h"
#include "platform/platform.h"

namespace fm {

/// Pulls the hands of the figure on its object onto two targets, easing in and out.
class CharacterIK : public Component {
 public:
  static void Describe(Type<CharacterIK>& type) {
    type.Field("Hand_Target_R", &CharacterIK::Hand_Target_R);
    type.Field("Hand_Target_L", &CharacterIK::Hand_Target_L);
    type.Field("FollowRotation", &CharacterIK::FollowRotation);
    type.Field("isActiveIK", &CharacterIK::isActiveIK);
    type.Field("targetWieght", &CharacterIK::targetWieght).Within(0, 1);
    type.Field("weight", &CharacterIK::weight).Within(0, 1);
  }

  void OnCreated() override { animator_ = Object().Get<Animator>(); }

  void OnHandGoals() override {
    // A full rise from 0 to 1 takes about 1.67 seconds and a full fall about 1.05. Lowering
    // targetWieght below the current weight cuts it at once, without easing.
    weight = std::clamp(weight + (isActiveIK ? kRise : -kFall) * Clock().Delta(), 0.0f, targetWieght);
    Pull(Hand::Right, Hand_Target_R);
    Pull(Hand::Left, Hand_Target_L);
  }

  Ref<SceneObject> Hand_Target_R;
  Ref<SceneObject> Hand_Target_L;
  bool FollowRotation = false;
  bool isActiveIK = false;
  float targetWieght = 1;
  float weight = 0;

 private:
  // Of the weight, each second.
  static constexpr float kRise = 0.6f;
  static constexpr float kFall = 0.95f;

  void Pull(Hand hand, const SceneObject* target) {
    if (!target) return;
    // Without FollowRotation the rotation weight is 0, so the target moves the hand but does not
    // turn it.
    animator_->SetHandGoal(hand, {target->Position(), weight, target->Rotation(), FollowRotation ? weight : 0});
  }

  Ref<Animator> animator_;
};

REGISTER_COMPONENT(CharacterIK);

}  // namespace fm

/*
 * Bends an arm so that its hand meets a goal. Reach finds the elbow's place from the lengths of
 * the two bones, swings the upper arm there, and then swings the forearm from where that has put
 * it, so the order matters.
 */
#include "platform/animation/hand_goal.h"

#include "platform/scene/scene_object.h"

namespace fm {
namespace {

void Swing(SceneObject& bone, const SceneObject& tip, Vec3 towards) {
  const Vec3 pivot = bone.Position();
  bone.SetRotation(FromToRotation(tip.Position() - pivot, towards - pivot) * bone.Rotation());
}

}  // namespace

void Reach(SceneObject& hand, const HandGoal& goal) {
  SceneObject* forearm = hand.Parent();
  SceneObject* arm = forearm ? forearm->Parent() : nullptr;
  // Without two bones above the hand, even the rotation is left alone.
  if (!arm) return;

  if (goal.positionWeight > 0) {
    const Vec3 shoulder = arm->Position();
    const Vec3 target = Lerp(hand.Position(), goal.position, goal.positionWeight);
    const float upper = Distance(shoulder, forearm->Position());
    const float lower = Distance(forearm->Position(), hand.Position());
    // Keeps the triangle possible. Bones of 0.3 and 0.25 allow 0.05 to 0.55, so a target at 0.8
    // counts as 0.55 and puts the elbow 0.3 along, a straight arm.
    const float span = std::max({std::min(Distance(shoulder, target), upper + lower), std::abs(upper - lower), 1e-4f});
    const Vec3 along = Normalized(target - shoulder);
    // A slight pull downwards decides the side for an arm that is quite straight.
    const Vec3 bent = forearm->Position() - shoulder - kUp * 1e-3f;
    // The part of the elbow's direction at right angles to the target line, which keeps its side.
    const Vec3 aside = Normalized(bent - along * glm::dot(bent, along));
    const float toElbow = (upper * upper - lower * lower + span * span) / (2 * span);
    Swing(*arm, *forearm,
          shoulder + along * toElbow + aside * std::sqrt(std::max(upper * upper - toElbow * toElbow, 0.0f)));
    Swing(*forearm, hand, target);
  }
  // Last, because the swings above turn the hand too.
  if (goal.rotationWeight > 0) hand.SetRotation(Slerp(hand.Rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace fm

#pragma once

#include "platform/scene/component.h"
#include "teaser/teacher/teaser_mode_animations.h"

namespace fm {

class Animator;
class DragAndTouch;

/// Chooses her reaction to a hit, with its line and its sound, and takes the damage off her health.
class TeaserAnimationController : public Component {
 public:
  static void Describe(Type<TeaserAnimationController>& type);

  /// `bodyPart` is the tag of the collider that was hit. A prop does no damage and brings its own line.
  void PlayRelatedAnimations(std::string_view bodyPart, PropIndex propIndex);
  void PlaySpecificAnimation(TeaserModeAnimations state);
  /// Restores her health and locks the scene while she is down. Gives the state to play.
  TeaserModeAnimations PlayFallSituation() const;
  void ContinuousHitDialogue() const;
  void PlayFallDialogue() const;
  void PlayStandUpDialogue() const;

  // The state, the line and the sound, without the damage.
  void ShowBlow(BodyPart part, TeaserModeAnimations state);
  void ShowSlap(TeaserModeAnimations side);

  void OnCheck() const override;

  Ref<DragAndTouch> dragAndTouch;
  Ref<Animator> teacherAnimator;
  // One is drawn for each blow.
  std::vector<TeaserModeAnimations> faceAnimations, bodyAnimations, leftLegAnimations, rightLegAnimations;
  // By `PropIndex`.
  std::vector<TeaserModeAnimations> propOnFaceAnimations, propOnBodyAnimations;
  std::vector<Sound> faceHitDialogues, bodyHitDialogues, FootSmallHitDialogues, FootHighHitDialogues;
  std::vector<Sound> slapDialogues, fallDialogues, standUpDialogues;
  /// The state that was asked for last.
  TeaserModeAnimations reaction = TeaserModeAnimations::IDLE;

 private:
  /// All that a blow on one part leads to.
  struct Blow {
    int damage;
    const std::vector<TeaserModeAnimations>& states;
    const std::vector<Sound>& lines;
    const Sound& sound;
  };

  Blow BlowOn(BodyPart part) const;
  void TakeBlow(BodyPart part);
};

}  // namespace fm

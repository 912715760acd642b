#pragma once

#include "characters/teacher/enemy_states.h"
#include "platform/scene/component.h"

namespace fm {

class AudioSource;

/// Marks an item that can be thrown at the teacher. It acts once, and only while the item flies.
class ItemHitReaction : public Component {
 public:
  static void Describe(Type<ItemHitReaction>& type);

  void OnTriggerEntered(Collider& other) override;
  void DestroyObject() { Object().Destroy(); }

  /// Its clip is heard from where the item hit.
  Ref<AudioSource> hitSource;
  // One of each list is drawn; an empty list skips its step.
  std::vector<Sound> propHitOnFaceDialogue;
  std::vector<Sound> propHitOnBodyDialogue;
  std::vector<Enemy_States> animationsOnFaceHit;
  std::vector<Enemy_States> animationsOnBodyHit;

 protected:
  /// Seconds until she goes on with her day.
  struct Pauses {
    float face, body;
  };

  static bool IsFaceOrBody(const Collider& part);
  static void NudgeTowardsPlayer();
  /// She says one of the lines, over a lowered ambience.
  static void Complain(const std::vector<Sound>& lines);
  /// The whole of a heavy hit on that part of her.
  void Stagger(const Collider& part, Pauses pauses);
  void Finish();

  bool IsObjectHit = false;
  bool canImpactTeacher = false;
};

}  // namespace fm

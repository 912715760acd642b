// What she says apart from her errands.
#include "characters/teacher/neighbour_controller.h"
#include "platform/audio/audio_system.h"
#include "platform/platform.h"

namespace fm {

/// Mutters now and then, so that the player can tell where she is. Silent next to its target.
class RandomSounds : public Component {
 public:
  static void Describe(Type<RandomSounds>& type) {
    type.Field("duringPatroling", &RandomSounds::duringPatroling).Required().AtLeastItems(kSoundCount);
    type.Field("Target", &RandomSounds::Target);
    type.Field("randomTime", &RandomSounds::randomTime).AtLeast(0);
  }

  void OnFrame() override {
    if (Target && Distance(Object().Position(), Target->Position()) <= kSilentWithin) return;
    if (randomTime < timeCounter_) {
      randomTime = Random().Float(6, 18);
      timeCounter_ = 0;
      Audio().PlayAt(duringPatroling[Random().Int(0, kSoundCount)], Object().Position());
    }
    timeCounter_ += Clock().Delta();
  }

  std::vector<Sound> duringPatroling;
  Ref<SceneObject> Target;
  float randomTime = 12;  // seconds until the next

 private:
  static constexpr int kSoundCount = 3;
  static constexpr float kSilentWithin = 2.5f;

  float timeCounter_ = 0;
};

/// Has her say a line whenever its object is switched on.
class DialoguePlayer : public Component {
 public:
  static void Describe(Type<DialoguePlayer>& type) {
    type.Field("dialogueToPlay", &DialoguePlayer::dialogueToPlay).Required();
  }

  void OnEnabled() override {
    if (auto* teacher = Scenes().Find<NeighbourController>()) teacher->Say(dialogueToPlay);
  }

  Sound dialogueToPlay;
};

REGISTER_COMPONENT(RandomSounds);
REGISTER_COMPONENT(DialoguePlayer);

}  // namespace fm

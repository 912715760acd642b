/*
 * Swings a set of leaves between the closed angles read from the scene at start and the open
 * angles given as data. An accepted press settles whether the button and zone remain, plays the
 * sound source, starts the timed consequences and then flips the door. The two angle lists run
 * parallel to the list of leaves, so index i means the same leaf in each.
 */
#include "interaction/approach/interactable.h"
#include "interaction/approach/swing.h"
#include "interaction/surroundings.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

/// Swings its leaves open and, if it is iterative, shut again.
class InteractableAsDoor : public Interactable {
 public:
  static void Describe(Type<InteractableAsDoor>& type) {
    type.Base<Interactable>();
    type.Field("isIterative", &InteractableAsDoor::isIterative);
    type.Field("openDoorSound", &InteractableAsDoor::openDoorSound);
    type.Field("closeDoorSound", &InteractableAsDoor::closeDoorSound);
    type.Field("door", &InteractableAsDoor::door);
    type.Field("doorOpenValue", &InteractableAsDoor::doorOpenValue);
    type.Field("isDoorOpen", &InteractableAsDoor::isDoorOpen);
    type.Field("Sound", &InteractableAsDoor::Sound);
  }

  void OnCheck() const override {
    Interactable::OnCheck();
    Require(doorOpenValue.size() >= door.size(), "doorOpenValue needs angles for each door");
  }

  void OnStarted() override {
    // Whatever angles the leaves have at this moment count as closed from then on.
    for (const SceneObject* leaf : door) doorCloseValue_.push_back(leaf->LocalEuler());
  }

  bool isIterative = false;
  fm::Sound openDoorSound, closeDoorSound;
  std::vector<Ref<SceneObject>> door;
  /// The local angles of each open leaf.
  std::vector<Vec3> doorOpenValue;
  bool isDoorOpen = false;
  Ref<AudioSource> Sound;

 private:
  void OnInteraction() override {
    // The base reaction is not called, because it retires the button and zone, which an iterative
    // door needs for its next press.
    ShowButton(isIterative);
    SetZoneEnabled(isIterative);
    if (Sound) Sound->Play();
    StartConsequences();
    OpenCloseDoor();
  }

  void OpenCloseDoor() {
    isDoorOpen = !isDoorOpen;
    for (size_t i = 0; i < door.size(); ++i) Swing(*door[i], (isDoorOpen ? doorOpenValue : doorCloseValue_).at(i));
    Surroundings::PlayClip(isDoorOpen ? openDoorSound : closeDoorSound);
  }

  std::vector<Vec3> doorCloseValue_;
};
REGISTER_COMPONENT(InteractableAsDoor);

}  // namespace fm

// Timed sounds and effects for cut scenes. Each wait is seconds after the step before it.
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

/// A gun is loaded, somebody laughs, steps come nearer, and the scene is gone.
class ArmyCinematic : public Component {
 public:
  static void Describe(Type<ArmyCinematic>& type) {
    type.Field("wait1", &ArmyCinematic::wait1).AtLeast(0);
    type.Field("wait2", &ArmyCinematic::wait2).AtLeast(0);
    type.Field("wait3", &ArmyCinematic::wait3).AtLeast(0);
    type.Field("wait4", &ArmyCinematic::wait4).AtLeast(0);
    type.Field("reload", &ArmyCinematic::reload).Required();
    type.Field("Laugh", &ArmyCinematic::Laugh).Required();
    type.Field("footsteps", &ArmyCinematic::footsteps).Required();
  }

  void OnStarted() override { Start(Play()); }

  float wait1 = 0, wait2 = 0, wait3 = 0, wait4 = 0;
  Ref<AudioSource> reload, Laugh, footsteps;

 private:
  Routine Play() {
    co_await Seconds(wait1);
    reload->Play();
    co_await Seconds(wait2);
    Laugh->Play();
    co_await Seconds(wait3);
    footsteps->Object().SetActive(true);
    co_await Seconds(wait4);
    Object().Destroy();
  }
};

/// Two effects, one after the other.
class ScientistCinematic : public Component {
 public:
  static void Describe(Type<ScientistCinematic>& type) {
    type.Field("wait1", &ScientistCinematic::wait1).AtLeast(0);
    type.Field("wait2", &ScientistCinematic::wait2).AtLeast(0);
    type.Field("particalEffect1", &ScientistCinematic::particalEffect1).Required();
    type.Field("particalEffect2", &ScientistCinematic::particalEffect2).Required();
  }

  void OnStarted() override { Start(Play()); }

  float wait1 = 0, wait2 = 0;
  Ref<SceneObject> particalEffect1, particalEffect2;

 private:
  Routine Play() {
    co_await Seconds(wait1);
    particalEffect1->SetActive(true);
    co_await Seconds(wait2);
    particalEffect2->SetActive(true);
  }
};

/// A sound for a clip's event to play.
class CinematicSounds : public Component {
 public:
  static void Describe(Type<CinematicSounds>& type) {
    type.Field("workingAudio", &CinematicSounds::workingAudio).Required();
    type.Action("WorkingSound", &CinematicSounds::WorkingSound);
  }

  void WorkingSound() { workingAudio->Play(); }

  Ref<AudioSource> workingAudio;
};

REGISTER_COMPONENT(ArmyCinematic);
REGISTER_COMPONENT(ScientistCinematic);
REGISTER_COMPONENT(CinematicSounds);

}  // namespace fm

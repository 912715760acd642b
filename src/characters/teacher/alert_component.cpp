/*
 * Starts a chase when the player is seen and runs its two sounds: the detection sound at once, the
 * chase music 0.7 seconds later through a scheduled call. Alert hands the chase itself to
 * NController. Both ways of ending go through StopChaseSound, but only StartLookingForTarget
 * resets the sight's foundPlayer.
 */
#include "characters/teacher/alert_component.h"

#include "characters/teacher/line_of_sight.h"
#include "characters/teacher/neighbour_controller.h"
#include "core/sound/music_fade.h"
#include "core/state/constant.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(AlertComponent);

void AlertComponent::Describe(Type<AlertComponent>& type) {
  type.Field("NController", &AlertComponent::NController).Required();
  type.Field("chaseSound", &AlertComponent::chaseSound).Required();
  type.Field("lineOfSight", &AlertComponent::lineOfSight).Required();
  type.Field("detectionSound", &AlertComponent::detectionSound).Required();
}

void AlertComponent::OnStarted() { target = Scenes().FindByTag(Constant::TAG::PLAYER); }

void AlertComponent::Alert(SceneObject* seen) {
  Log::Write("Enemy is alert 1");
  Schedule(&AlertComponent::PlayChaseSound, 0.7f);
  // It is still on after an escape, and plays only when it is switched on.
  detectionSound->SetActive(false);
  detectionSound->SetActive(true);
  NController->Alert(seen, false);
}

void AlertComponent::PlayChaseSound() { MusicFade::Play(*chaseSound); }

void AlertComponent::StartLookingForTarget() {
  lineOfSight->foundPlayer = false;
  StopChaseSound();
}

void AlertComponent::StopLookingForTarget() {
  StopChaseSound();
  detectionSound->SetActive(false);
}

void AlertComponent::StopChaseSound() {
  // The music may still be waiting for its 0.7 seconds. Without this, a chase that ended sooner
  // would be followed by its music.
  CancelCall(&AlertComponent::PlayChaseSound);
  MusicFade::Stop(*chaseSound);
}

}  // namespace fm

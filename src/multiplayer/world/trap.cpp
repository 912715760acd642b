/*
 * Springs a floor trap when the player's avatar enters it, with a different effect on each side.
 * The intruder's device plays the snap and reports the hit to the match; the other flashes the
 * radar marker through BlinkInRadar and sounds the alarm. Either way the trap goes inert for a
 * while and then arms itself again.
 */
#include "multiplayer/world/trap.h"

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

// Seconds.
constexpr float kInertFor = 2;
constexpr float kLongestAlarm = 5;

}  // namespace

REGISTER_COMPONENT(BlinkInRadar);
REGISTER_COMPONENT(Trap);

void BlinkInRadar::Describe(Type<BlinkInRadar>& type) {
  type.Field("marker", &BlinkInRadar::marker).Required();
  type.Field("One", &BlinkInRadar::One).Required();
  type.Field("two", &BlinkInRadar::two).Required();
  type.Field("speed", &BlinkInRadar::speed).AtLeast(0.01f);
}

void BlinkInRadar::OnEnabled() { marker->Object().SetActive(true); }

void BlinkInRadar::OnDisabled() {
  // The marker may already be gone when this runs, so it is tested first.
  if (marker) marker->Object().SetActive(false);
}

// With speed at 0.2 a full cycle takes 0.4 seconds: at time 1.3 the remainder is 0.1 and One
// shows, at 1.5 it is 0.3 and two shows.
void BlinkInRadar::OnFrame() { marker->picture = Repeat(Clock().Time(), 2 * speed) < speed ? One : two; }

void Trap::Describe(Type<Trap>& type) { type.Action("Enable", &Trap::Enable); }

void Trap::OnTriggerEntered(Collider& other) {
  if (!other.HasTag(Constant::TAG::PLAYER)) return;
  // Keeps one step into the trap from setting it off again before kInertFor has passed.
  SetCollidersEnabled(Object(), false);
  Schedule(&Trap::enableCollider, kInertFor);
  if (CentralVariables::GAME_MODE == MP_MODE::Theif) {
    if (auto* snap = Object().Get<AudioSource>()) snap->Play();
    return GameManagerMultiplayer::Instance->PlayerHitTrap();
  }
  Object().Get<BlinkInRadar>()->SetEnabled(true);
  Schedule(&Trap::disableBlinking, kInertFor);
  SoundManager::instance->PlaySingle(*SoundManager::instance->TrapAlertSource, kLongestAlarm);
}

void Trap::Enable() { GameManager::Instance->mhud->EnableControls(); }

void Trap::enableCollider() { SetCollidersEnabled(Object(), true); }
void Trap::disableBlinking() { Object().Get<BlinkInRadar>()->SetEnabled(false); }

}  // namespace fm

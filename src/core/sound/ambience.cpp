/*
 * Fades the ambience in steps of 0.1 every 0.1 seconds, so a change of 0.5 takes about half a
 * second. Each routine looks the source up once, after its first wait, and ends quietly if there
 * is none.
 */
#include "core/sound/ambience.h"

#include "core/state/constant.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {
namespace {

constexpr float kStep = 0.1f;
constexpr float kStepTime = 0.1f;  // seconds
// Repeated float steps seldom land exactly on the target; without this margin a tiny remainder
// would cost one more whole step.
constexpr float kRounding = 0.001f;

Ref<AudioSource> FindSource() {
  const SceneObject* object = Scenes().FindByName("Ambience Sound");
  return object ? object->Get<AudioSource>() : nullptr;
}

}  // namespace

Routine Ambience::LowerTo(float volume) {
  if (Constant::CurrEP == 3) co_return;
  co_await Seconds(kStepTime);
  const Ref<AudioSource> source = FindSource();
  while (source && source->volume > volume + kRounding) {
    co_await Seconds(kStepTime);
    // Checked again because the source may have gone during the wait.
    if (source) source->volume = std::max(source->volume - kStep, 0.0f);
  }
}

Routine Ambience::RaiseTo(float volume, float delay) {
  co_await Seconds(delay);
  const Ref<AudioSource> source = FindSource();
  while (source && source->volume < volume - kRounding) {
    co_await Seconds(kStepTime);
    if (source) source->volume = std::min(source->volume + kStep, volume);
  }
}

}  // namespace fm

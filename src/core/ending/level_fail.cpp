/*
 * When enabled, shows the popup that fits levelFailCase, read at that moment only, and in episode
 * 3 switches off the teacher's AudioSource.
 */
#include "core/ending/level_fail.h"

#include "core/state/constant.h"
#include "front_end/ads/ads_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(LevelFail);

void LevelFail::Describe(Type<LevelFail>& type) {
  type.Base<EndScreen>();
  type.Field("levelFailCase", &LevelFail::levelFailCase);
  type.Field("prankFailPopup", &LevelFail::prankFailPopup).Required();
  type.Field("prankDetectedPopup", &LevelFail::prankDetectedPopup).Required();
}

void LevelFail::OnEnabled() {
  prankFailPopup->SetActive(levelFailCase == LevelFailCase::PrankFailed);
  prankDetectedPopup->SetActive(levelFailCase == LevelFailCase::PrankDetected);
  // A scene without a tagged teacher, or a teacher without an AudioSource, is left as it is.
  if (const SceneObject* teacher = Scenes().FindByTag(Constant::TAG::ENEMY); teacher && Constant::CurrEP == 3) {
    if (auto* voice = teacher->Get<AudioSource>()) voice->SetEnabled(false);
  }
  AdsHandler::Instance()->ShowCrossPromotion();
}

}  // namespace fm

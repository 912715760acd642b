/*
 * Leads out of a finished level. Home and retry both go through GiveWayTo, which puts a cover up
 * and takes the screen down; retry then loads the loading scene at once, while home waits two
 * seconds before the menu. Each scene change here runs through Load, which sets sound and clock
 * going again first.
 */
#include "core/ending/end_screen.h"

#include "core/state/constant.h"
#include "front_end/ads/ads_handler.h"
#include "platform/audio/audio_system.h"
#include "platform/platform.h"

namespace fm {
namespace {

void Load(const char* scene) {
  Audio().SetPaused(false);
  Clock().SetScale(1);
  Scenes().Load(scene);
}

}  // namespace

void EndScreen::Describe(Type<EndScreen>& type) {
  type.Field("waitBG", &EndScreen::waitBG).Required();
  type.Field("waitBGSimple", &EndScreen::waitBGSimple).Required();
  type.Field("music", &EndScreen::music).Required();
  type.Action("OnHomePressed", &EndScreen::OnHomePressed);
  type.Action("OnRetryPressed", &EndScreen::OnRetryPressed);
  type.Action("LoadMenu", &EndScreen::LoadMenu);
  type.Action("LoadGamePlay", &EndScreen::LoadGamePlay);
  type.Action("LoadEpisode3GamePlay", &EndScreen::LoadEpisode3GamePlay);
}

void EndScreen::OnHomePressed() {
  GiveWayTo(*waitBGSimple);
  Clock().SetScale(1);  // or the wait would never end
  Schedule(&EndScreen::LoadMenu, 2);
}

void EndScreen::LeaveForLoadingScene() {
  GiveWayTo(*waitBG);
  Load(Constant::SCENE::LOADING);
}

// The cover must not lie below this object, or the last line would hide it again. The music does
// lie there, so it has to be detached before that line.
void EndScreen::GiveWayTo(SceneObject& cover) {
  AdsHandler::Instance()->CloseMenuAd();
  cover.SetActive(true);
  music->SetParent(nullptr);  // it plays on under the cover, and its fade takes it out over what comes
  Object().SetActive(false);
}

void EndScreen::LoadMenu() { Load(Constant::SCENE::MAIN_MENU); }
void EndScreen::LoadGamePlay() { Load(Constant::SCENE::GAME_PLAY); }
void EndScreen::LoadEpisode3GamePlay() { Load(Constant::SCENE::GamePlayEpisode3); }

}  // namespace fm

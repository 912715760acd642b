/*
 * Freezes the level while the pause screen is enabled and offers the ways out of it. OnEnabled
 * stops sound and clock and hides the level's overlays, but OnDisabled restores only sound and
 * clock. The overlays come back through OnResumePressed, since the other ways out load a scene.
 */
#include "front_end/pause/pause_screen.h"

#include "characters/teacher/neighbour_controller.h"
#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/sound/sound_manager.h"
#include "core/state/constant.h"
#include "core/tutorials/tutorials_handler.h"
#include "front_end/ads/ads_handler.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"

namespace fm {

REGISTER_COMPONENT(PauseScreen);

void PauseScreen::Describe(Type<PauseScreen>& type) {
  type.Field("hudItem", &PauseScreen::hudItem).Required();
  type.Field("waitBG", &PauseScreen::waitBG).Required();
  type.Field("ObjectiveScreen", &PauseScreen::ObjectiveScreen).Required();
  type.Action("OnResumePressed", &PauseScreen::OnResumePressed);
  type.Action("OnHomePressed", &PauseScreen::OnHomePressed);
  type.Action("OnRetryPressed", &PauseScreen::OnRetryPressed);
  type.Action("LoadGamePlay", &PauseScreen::LoadGamePlay);
}

void PauseScreen::OnEnabled() {
  // The click comes before the audio is paused.
  SoundManager::Click();
  Audio().SetPaused(true);
  Clock().SetScale(0);
  ShowLevelOverlays(false);
}

void PauseScreen::OnFrame() {
  if (!Input().WasBackPressed()) return;
  Input().Consume(Key::Escape);  // or the hub would hear it too, and pause again
  OnResumePressed();
}

void PauseScreen::OnDisabled() {
  Clock().SetScale(1);
  Audio().SetPaused(false);
}

void PauseScreen::ShowLevelOverlays(bool shown) const {
  for (const SceneObject* label : Scenes().FindAllByTag("CollectableCanvas")) {
    if (auto* canvas = label->Get<Canvas>()) canvas->SetEnabled(shown);
  }
  GameManager::Instance->neighbourController->secondaryCamera->SetActive(shown);
  hudItem->SetActive(shown);
  // The tutorial parts are optional; a level without them is passed over.
  if (const auto& tutorials = TutorialsHandler::instance; tutorials && tutorials->tutorialsHUD)
    tutorials->tutorialsHUD->SetActive(shown);
}

void PauseScreen::OnResumePressed() {
  HUD& hud = *GameManager::Instance->mhud;
  hud.ToggleInventoryTrayCanvas(true);
  hud.Toggle_MovementControls(true);
  ShowLevelOverlays(true);
  // Hiding the object runs OnDisabled, which restarts the clock and the sound, so the click
  // follows it.
  Object().SetActive(false);
  SoundManager::Click();
}

void PauseScreen::OnHomePressed() {
  SoundManager::Click();
  // LoadMenu is scheduled in game time, which stands still at scale 0; without this line the two
  // seconds would not pass.
  Clock().SetScale(1);
  // The level stays silent under the cover; leaving it runs the disable step, which lets the menu's sound play.
  waitBG->SetActive(true);
  Schedule(&PauseScreen::LoadMenu, 2);
}

void PauseScreen::LoadMenu() { Scenes().Load(Constant::SCENE::MAIN_MENU); }

void PauseScreen::LoadGamePlay() {
  Audio().SetPaused(false);
  // Goes straight to the scene of the current episode, where OnRetryPressed takes the loading
  // scene.
  Scenes().Load(Constant::SCENE::OfEpisode(Constant::CurrEP));
}

void PauseScreen::OnRetryPressed() {
  SoundManager::Click();
  ObjectiveScreen->SetActive(true);
  // Runs OnDisabled, so the loading scene does not begin with a stopped clock and paused sound.
  Object().SetActive(false);
  Scenes().Load(Constant::SCENE::LOADING);
  AdsHandler::Instance()->CloseMenuAd();
}

}  // namespace fm

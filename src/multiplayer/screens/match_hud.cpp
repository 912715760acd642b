/*
 * Small parts of the match screen that react to the state around them. The tutorial, the
 * opponent's inset and the pause screen go through Screens() to the UI controller that the match
 * manager holds, so they need a manager whose controller is set. The blinking warning and the
 * assistant's plate work on their own object's image. The inset and the plate look again after
 * each frame instead of being told of changes.
 */
#include "multiplayer/screens/match_hud.h"

#include "core/state/constant.h"
#include "multiplayer/connection/common_methods.h"
#include "multiplayer/match/game_manager_multiplayer.h"
#include "multiplayer/screens/multiplayer_ui_controller.h"
#include "platform/platform.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace fm {
namespace {

MultiplayerUIController& Screens() { return *GameManagerMultiplayer::Instance->mUIControllerMultiplayer; }

}  // namespace

REGISTER_COMPONENT(MultiplayerStartTutorial);
REGISTER_COMPONENT(EscapeCaution);
REGISTER_COMPONENT(OpponentInset);
REGISTER_COMPONENT(AssistantPlate);
REGISTER_COMPONENT(PauseScreenMultiplayer);

void MultiplayerStartTutorial::Describe(Type<MultiplayerStartTutorial>& type) {
  type.Field("Hand", &MultiplayerStartTutorial::Hand).Required();
  type.Field("Hand2", &MultiplayerStartTutorial::Hand2).Required();
  type.Field("Tutorialtext", &MultiplayerStartTutorial::Tutorialtext).Required();
}

void MultiplayerStartTutorial::PointAtSitButton() {
  Hand->SetActive(false);
  Hand2->SetActive(true);
  Tutorialtext->text = "Use this button to sit";
}

void AssistantPlate::Describe(Type<AssistantPlate>& type) { type.Field("words", &AssistantPlate::words).Required(); }

void AssistantPlate::OnAfterFrame() {
  auto* plate = Object().Get<Image>();
  // The two are equal exactly when the plate is wrong: enabled with no words, or disabled with
  // some. Otherwise the image is left untouched.
  if (plate && plate->IsEnabled() == words->text.empty()) plate->SetEnabled(!words->text.empty());
}

// Not a button, which would keep that touch from the control that it was meant for.
void MultiplayerStartTutorial::OnFrame() { Screens().HideStartTutorial(); }

Routine EscapeCaution::Blink() {
  // Has no end of its own: shown for a second, hidden for a second, until the routine is stopped.
  for (bool shown = true;; shown = !shown) {
    Object().Get<Image>()->SetEnabled(shown);
    co_await Seconds(1);
  }
}

void OpponentInset::Describe(Type<OpponentInset>& type) {
  type.Field("view", &OpponentInset::view).Required();
  type.Field("picture", &OpponentInset::picture).Required();
}

void OpponentInset::OnAfterFrame() {
  picture->camera = Screens().OpponentCamera();
  // No camera, or one that does not run, hides the inset.
  view->SetActive(picture->camera && picture->camera->IsRunning());
}

void PauseScreenMultiplayer::Describe(Type<PauseScreenMultiplayer>& type) {
  type.Action("OnResumePressed", &PauseScreenMultiplayer::OnResumePressed);
  type.Action("OnHomePressed", &PauseScreenMultiplayer::OnHomePressed);
}

void PauseScreenMultiplayer::OnEnabled() { Constant::LogDesignEvent("Multiplayer:Pause:Show"); }

void PauseScreenMultiplayer::OnResumePressed() {
  Constant::LogDesignEvent("Multiplayer:Pause:Resume");
  Screens().ResumeGame();
}

void PauseScreenMultiplayer::OnHomePressed() {
  // Logged first, since OnHomePressed closes the connection and loads the menu.
  Constant::LogDesignEvent("Multiplayer:PauseScreen_Home:RealGameplay:" + CommonMethods::RoleName());
  Screens().OnHomePressed();
}

}  // namespace fm

/*
 * Puts the level's task on the panel and decides whether the opening view may be skipped.
 * ShowAssistant activates the object and shows the text at once; being enabled starts OfferSkip in
 * a single game. The skip button is settled only after two seconds and once the loading screen is
 * gone.
 */
#include "core/guidance/assistant.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_ai.h"
#include "core/game_manager.h"
#include "core/guidance/assistant_text.h"
#include "core/level/level_data.h"
#include "core/level/level_spawner.h"
#include "core/loading/loading_screen.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/platform.h"
#include "platform/ui/text.h"

namespace fm {

REGISTER_COMPONENT(Assistant);

void Assistant::Describe(Type<Assistant>& type) {
  type.Field("instruction", &Assistant::instruction).Required();
  type.Field("Panel", &Assistant::Panel).Required();
  type.Field("skipBtn", &Assistant::skipBtn).Required();
  type.Action("ShowAssistant", &Assistant::ShowAssistant);
  type.Action("showPanel", &Assistant::showPanel);
  type.Action("SkipCinematic", &Assistant::SkipCinematic);
}

void Assistant::OnEnabled() {
  if (CentralVariables::GAME_TYPE == gType::single) Start(OfferSkip());
}

void Assistant::ShowAssistant() {
  Object().SetActive(true);
  const std::string_view text = AssistantText::Of(Constant::CurrEP, LevelSpawner::currentLevel);
  // Leaves after the activation, so a level without a text can still offer the skip.
  if (text.empty()) return;
  instruction->text = text;
  showPanel();
}

Routine Assistant::OfferSkip() {
  co_await Seconds(2);
  // The objective screen counts this play only when the player leaves it.
  co_await Until([] { return !LoadingScreen::IsUp(); });
  CheckCinematicSkipButtonStatus();
}

void Assistant::CheckCinematicSkipButtonStatus() {
  const GameManager& hub = *GameManager::Instance;
  // The first level's tutorial leaves the button as it was.
  if (Constant::CurrLevel == 1 && hub.Level()->IsTutorialLevel) return;
  const bool isOpening = hub.wayPointMovement->isCameraEnlarged;
  // With a play count of 1 the button is hidden; from 2 on it shows, provided the camera is still
  // enlarged.
  EnableDisableSkipCinematicButton(hub.enemyAI->CurrentPlayCount() > 1 && isOpening);
}

void Assistant::SkipCinematic() {
  const GameManager& hub = *GameManager::Instance;
  hub.Level()->ImmediateObjectManipulation();
  hub.wayPointMovement->ReduceCamera();
  skipBtn->SetActive(false);
}

}  // namespace fm

#include "core/guidance/assistant.h"

#include "characters/routine/way_point_movement.h"
#include "characters/teacher/enemy_ai.h"
#include "core/game_manager.h"
#include "core/guidance/assistant_text.h"
#include "core/guidance/english_objective.h"
#include "core/hud/hud.h"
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
  type.Field("readingTime", &Assistant::readingTime).AtLeast(0);
  type.Action("ShowAssistant", &Assistant::ShowAssistant);
  type.Action("showPanel", &Assistant::showPanel);
  type.Action("SkipCinematic", &Assistant::SkipCinematic);
}

void Assistant::OnEnabled() {
  if (CentralVariables::GAME_TYPE == gType::single) Start(OfferSkip());
}

void Assistant::ShowAssistant() {
  const std::string_view text = AssistantText::Of(Constant::CurrEP, LevelSpawner::currentLevel);
  const std::string_view english = EnglishObjective(Constant::CurrEP, LevelSpawner::currentLevel);
  if (!text.empty()) instruction->text = fmt::format("{}\n{}", text, english);
  showPanel();
}

void Assistant::Say(std::string_view text) {
  instruction->text = text;
  showPanel();
}

void Assistant::showPanel() {
  Object().SetActive(true);
  Panel->SetActive(true);
  Start(MakeWayForControls());
}

Routine Assistant::MakeWayForControls() {
  co_await Seconds(readingTime);
  co_await Until([] { return GameManager::Instance->mhud->HUDITems->IsActiveSelf(); });
  Panel->SetActive(false);
}

Routine Assistant::OfferSkip() {
  co_await Seconds(2);
  // The objective screen counts this play only when the player leaves it.
  co_await Until([] { return !LoadingScreen::IsUp(); });
  CheckCinematicSkipButtonStatus();
}

void Assistant::CheckCinematicSkipButtonStatus() {
  const GameManager& hub = *GameManager::Instance;
  if (Constant::CurrLevel == 1 && hub.Level()->IsTutorialLevel) return;
  const bool isOpening = hub.wayPointMovement->isCameraEnlarged;
  EnableDisableSkipCinematicButton(hub.enemyAI->CurrentPlayCount() > 1 && isOpening);
}

void Assistant::SkipCinematic() {
  const GameManager& hub = *GameManager::Instance;
  hub.Level()->ImmediateObjectManipulation();
  hub.wayPointMovement->ReduceCamera();
  skipBtn->SetActive(false);
  Panel->SetActive(false);
}

}  // namespace fm

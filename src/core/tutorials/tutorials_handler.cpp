/*
 * Runs a level's tutorial one step at a time. The first step starts on creation, unless every
 * tutorial has been performed. After that, game code reports progress through MoveOnTo or one of
 * the fixed chains, which complete the current step and start the next. StartTutorial sets
 * `currentTutorial` and `running_` together, and completion reads both, so a step must be
 * completed before another is started. CompleteCurrentTutorials ends the run: it brings back the
 * HUD, gives the teacher his normal countdown and destroys the handler's object.
 */
#include "core/tutorials/tutorials_handler.h"

#include "characters/player/look_camera.h"
#include "characters/player/movement_controller.h"
#include "characters/player/player_controller.h"
#include "characters/routine/way_point_movement.h"
#include "core/game_manager.h"
#include "core/guidance/instructions_manager.h"
#include "core/hud/hud.h"
#include "core/level/level_spawner.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "core/utility/object_lists.h"
#include "front_end/energy/energy_manager.h"
#include "front_end/stock/gameplay_stock_inventory.h"
#include "front_end/store/store_menu.h"
#include "platform/platform.h"
#include "platform/ui/touch_pad.h"

namespace fm {
namespace {

/// Seconds until the teacher comes for the player, while he is being taught: never, in effect.
constexpr int kTeacherHeldBack = 20000;

// The left side must equal a step's `tutorialText` byte for byte, capitals included. A step whose
// text is reworded needs its entry here reworded too, or it appears untranslated.
constexpr std::pair<std::string_view, std::string_view> kTranslations[] = {
    {"Move the Joystick and Move To Door", "移动操纵手柄并移到车门"},
    {"Press the button to open the door", "按下按钮开门"},
    {"Press the button to open the cupboard", "按下按钮打开橱柜"},
    {"Press the button to collect object", "按下按钮收集对象"},
    {"Find Mouse Trap in the CupBoard", "在橱柜里找捕鼠夹"},
    {"Place Mouse Trap on the Table", "将捕鼠夹放在桌子上"},
    {"Press the Button to cover mouse trap", "按下按钮覆盖捕鼠夹"},
    {"Run Out of the House, Mordra is coming", "跑到房子外，Mordra来了"},
    {"Rotate Towards CupBoard", "朝向橱柜旋转"},
};

// A text without an entry comes back unchanged, so new steps work before they are translated.
std::string Translated(std::string_view text) {
  for (const auto& [original, shown] : kTranslations) {
    if (text == original) return std::string(shown);
  }
  return std::string(text);
}

GameManager& Hub() { return *GameManager::Instance; }

void LogOnce(std::string& event) {
  // The exchange empties the string as it is logged, so starting or completing the same step again
  // logs nothing.
  if (!event.empty()) Constant::LogDesignEvent(std::exchange(event, {}));
}

void CloseStockStore() {
  if (!Hub().stockInventory) return;
  Hub().stockInventory->normalizeInventory();
  Hub().stockInventory->Object().SetActive(false);
}

}  // namespace

void Tutorial::Describe(Type<Tutorial>& type) {
  // Steps are looked up by this value, which is why it is the one field that is required.
  type.Field("tutorialType", &Tutorial::tutorialType).Required();
  type.Field("tutorialText", &Tutorial::tutorialText);
  type.Field("instructionMode", &Tutorial::instructionMode);
  type.Field("tutorialObjects", &Tutorial::tutorialObjects);
  type.Field("hudElementsToShow", &Tutorial::hudElementsToShow);
  type.Field("hudElementsToFocus", &Tutorial::hudElementsToFocus);
  type.Field("objectToLookAt", &Tutorial::objectToLookAt);
  type.Field("startLog", &Tutorial::startLog);
  type.Field("completionLog", &Tutorial::completionLog);
  type.Field("isCompleted", &Tutorial::isCompleted);
  type.Field("hideObjectsOnCompletion", &Tutorial::hideObjectsOnCompletion);
  type.Field("stopPlayerMovement", &Tutorial::stopPlayerMovement);
  type.Field("stopPlayerRotation", &Tutorial::stopPlayerRotation);
  type.Field("isLevelMarkTutorial", &Tutorial::isLevelMarkTutorial);
}

REGISTER_COMPONENT(TutorialsHandler);

void TutorialsHandler::Describe(Type<TutorialsHandler>& type) {
  type.Field("tutorialsHUD", &TutorialsHandler::tutorialsHUD);
  type.Field("startingTutorial", &TutorialsHandler::startingTutorial);
  type.Field("tutorials", &TutorialsHandler::tutorials);
  type.Field("currentTutorial", &TutorialsHandler::currentTutorial);
  type.Field("rotationSpeed", &TutorialsHandler::rotationSpeed).AtLeast(0);
  type.Action("StartTutorial", &TutorialsHandler::StartTutorial);
  type.Action("MoveOnTo", &TutorialsHandler::MoveOnTo);
  type.Action("CompleteCurrentTutorial", &TutorialsHandler::CompleteCurrentTutorial);
  type.Action("CompleteCurrentTutorials", &TutorialsHandler::CompleteCurrentTutorials);
}

void TutorialsHandler::OnCreated() {
  // The newest handler wins: one that is still registered is destroyed before this one takes its
  // place.
  if (instance) instance->Object().Destroy();
  instance = this;
  if (!PreferenceManager::AllTutorialsPerformed()) StartTutorial(startingTutorial);
}

void TutorialsHandler::StartTutorial(TutorialType type) {
  // Set before the search, so the teacher is held back even when no open step matches.
  Hub().wayPointMovement->remainingTimeToMoveToPlayer = kTeacherHeldBack;
  // Several steps may share a type and are taken in list order. With two of one type, the first
  // start picks the first; once that is completed, the next start picks the second.
  const auto step = std::ranges::find_if(
      tutorials, [&](const Tutorial& candidate) { return candidate.tutorialType == type && !candidate.isCompleted; });
  // Nothing else has changed at this point: the previous step stays current, and `running_` still
  // points to it.
  if (step == tutorials.end()) return;

  HUD& hud = *Hub().mhud;
  LogOnce(step->startLog);
  SetAllActive(step->tutorialObjects, true);
  hud.ShowUIElements(step->hudElementsToShow);
  hud.FocusElements(step->hudElementsToFocus);
  // Both switches are set at each start, so a step that does not stop the player gives back the
  // control that an earlier step took away.
  Hub().playerController->movementController->isActive = !step->stopPlayerMovement;
  Hub().playerController->lookCamera->isActive = !step->stopPlayerRotation;
  // This points into `tutorials`, so the vector must not grow, shrink or be reordered while the
  // handler is in use.
  running_ = &*step;
  currentTutorial = type;
  // A step without text leaves the instruction panels as they are.
  if (!step->tutorialText.empty()) {
    hud.HideInstructionPanels();
    hud.ShowInstruction(Translated(step->tutorialText), step->instructionMode);
  }
  DirectView(*step);
}

void TutorialsHandler::DirectView(const Tutorial& step) {
  // Ends the turn begun for an earlier step; otherwise two routines would pull the same pivot
  // towards different targets.
  StopRoutines();
  LookPad::TouchAnew();
  Hub().mhud->touchControls->SetActive(!step.objectToLookAt);
  if (!step.objectToLookAt) return;
  const SceneObject& camera = *Hub().playerCam;
  // The direction is measured from the camera, but it is the camera's parent that turns. The
  // target is worked out once, so an object that moves afterwards is not followed.
  Start(TurnView(camera.Parent(), LookRotation(step.objectToLookAt->Position() - camera.Position())));
}

Routine TutorialsHandler::TurnView(Ref<SceneObject> pivot, Quat target) const {
  constexpr float kCloseEnough = 0.45f;  // degrees
  // Each frame covers a share of the angle that is left, so the turn slows as it nears the target
  // and needs the threshold to end. At speed 5 and 0.02 s a frame the share is 0.1: 90 degrees
  // become 81, then 72.9, and fall below 0.45 after 51 frames.
  do {
    pivot->SetRotation(Slerp(pivot->Rotation(), target, rotationSpeed * Clock().Delta()));
    co_await EndOfFrame();
  } while (AngleBetween(pivot->Rotation(), target) > kCloseEnough);
}

void TutorialsHandler::CompleteTutorial(TutorialType type) {
  for (Tutorial& step : tutorials) {
    if (step.tutorialType != type) continue;
    LogOnce(step.completionLog);
    if (!running_) continue;
    if (running_->hideObjectsOnCompletion) SetAllActive(running_->tutorialObjects, false);
    // Completion marks the step that was started last, not each match, so another step of the same
    // type stays open for a later start.
    running_->isCompleted = true;
    if (running_->isLevelMarkTutorial) Hub().levelSpawner->CheckForTutorialLevel();
  }
  // Recorded by type, even when none of this level's steps has it.
  PreferenceManager::SetGivenTutorialPerformed(type);
  Hub().mhud->HideInstructionPanels();
  Hub().mhud->instructionManager->ShowTextAtInstruction("");
}

void TutorialsHandler::MoveOnTo(TutorialType next) {
  // Completing comes first because it reads `currentTutorial`, which the start overwrites. It also
  // hides the instruction panels and the old step's objects; done afterwards, it would hide what
  // the new step has just shown.
  CompleteCurrentTutorial();
  StartTutorial(next);
}

void TutorialsHandler::CompleteCurrentTutorials() {
  CompleteCurrentTutorial();
  // Cleared only after the completion above, which needs the type.
  currentTutorial = TutorialType::NONE;
  HUD& hud = *Hub().mhud;
  hud.FocusElements({});
  hud.ShowUIElements({HUDElementsID::ALL_ELEMENTS});
  hud.instructionManager->ShowCurrentInstruction();
  WayPointMovement& teacher = *Hub().wayPointMovement;
  // Replaces the long delay that StartTutorial set, so the teacher comes again after his usual
  // time.
  teacher.remainingTimeToMoveToPlayer = teacher.remainingTimeValue;
  // Cleared by hand so that Current() answers `NONE` at once. The comparison spares a newer
  // handler that has already taken over.
  if (instance == this) instance = nullptr;
  Object().Destroy();
}

void TutorialsHandler::HintTutorialStartHandling() {
  // At any other step the call does nothing, so callers need not check which step is running.
  if (CurrentTutorialIs(TutorialType::HINT_TUTORIAL)) MoveOnTo(TutorialType::REVEAL_HINT_TUTORIAL);
}

void TutorialsHandler::HandlePostPurchaseTutorial() {
  // A purchase made while the store step is still current goes straight to equipping and skips the
  // purchase step.
  if (CurrentTutorialIs(TutorialType::STORE_TUTORIAL) || CurrentTutorialIs(TutorialType::ITEM_PURCHASE_TUTORIAL)) {
    MoveOnTo(TutorialType::ITEM_EQUIP_TUTORIAL);
  }
}

void TutorialsHandler::EnergyTutorialCompletionHandling() {
  if (!CurrentTutorialIs(TutorialType::ITEM_EQUIP_TUTORIAL) && !CurrentTutorialIs(TutorialType::STORE_TUTORIAL)) return;
  PreferenceManager::SetIsEnergyTutorialPlayed(true);
  CompleteCurrentTutorials();
  // This handler's object has been given up for destruction by now, so only the hub is used from
  // here on.
  CloseStockStore();
}

void TutorialsHandler::EnergyStoreTutorialHandling() {
  Hub().mhud->FocusElements({});
  EnergyManager::Instance->RefillEnergyByDrink(false);
  // This may return without ending the tutorial; the store is tidied up below in either case.
  EnergyTutorialCompletionHandling();
  StoreMenu& store = *StoreMenu::Instance;
  store.storeTabsMenu->SetActive(false);
  store.storeOpenedTab = MenuTab::NONE;
  store.Toggle_TutorialBlock(false);
  if (store.tutorialInstructionBox) store.tutorialInstructionBox->SetActive(false);
}

void TutorialsHandler::LockPickTutorialCompletionHandling() {
  // Unlike the other chains, this one does not ask which step is current: whichever it is gets
  // completed.
  MoveOnTo(TutorialType::USE_ITEM_TUTORIIAL);
  CloseStockStore();
}

}  // namespace fm

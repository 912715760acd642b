/*
 * Checks the package once, remembers the result in `scenes`, the preferences and
 * MainMenu::isEpisode4Ready, and loads its scene on demand. Fetch works through the menu's own
 * panel, bar and cover, and treats their being active as the sign that the player is waiting.
 */
#include "front_end/menu/scene_package_manager.h"

#include <filesystem>

#include "core/level/level_spawner.h"
#include "core/state/preference_manager.h"
#include "front_end/menu/main_menu.h"
#include "platform/content/rehearsal.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

constexpr float kFillSeconds = 1.2f;

}  // namespace

REGISTER_COMPONENT(ScenePackageManager);

void ScenePackageManager::Describe(Type<ScenePackageManager>& type) {
  type.Field("menu", &ScenePackageManager::menu).Required();
  type.Field("contentName", &ScenePackageManager::contentName).Required();
  type.Field("failurePanel", &ScenePackageManager::failurePanel).Required();
  type.Field("scenes", &ScenePackageManager::scenes);
}

void ScenePackageManager::DownloadScene() {
  // Calling this again is harmless while a check runs or after one has succeeded; after a failure
  // it starts a new check.
  if (scenes.empty() && !IsRoutineRunning(fetching_)) fetching_ = Start(Fetch());
}

bool ScenePackageManager::IsWhole() const {
  Rehearsal rehearsal;
  rehearsal.BuildScene(contentName);
  const auto* spawner = Scenes().Find<LevelSpawner>(Search::All);
  // The levels are tried only if the scene itself was built without faults.
  if (spawner && rehearsal.Faults().empty()) {
    for (const LevelsList& slot : spawner->levelEp3) rehearsal.Spawn(slot.levels);
  }
  for (const std::string& fault : rehearsal.Faults()) {
    Log::Write(fmt::format("The package {} cannot be used: {}", contentName, fault));
  }
  // A scene without a spawner, or with an empty level list, is refused as well, even if no fault
  // was recorded.
  return spawner && !spawner->levelEp3.empty() && rehearsal.Faults().empty();
}

Routine ScenePackageManager::Fetch() {
  co_await NextFrame();                            // the menu puts its panel up first
  if (!MainMenu::isEpisode4Ready && !IsWhole()) {  // once a launch is enough
    if (menu->DwnObj->IsActive() || menu->waitingBG->IsActive()) failurePanel->SetActive(true);
    menu->DwnObj->SetActive(false);
    menu->waitingBG->SetActive(false);
    co_return;
  }
  // From a fill of 0.2 the rest takes 0.8 * 1.2, about one second. Closing the panel ends the
  // wait, but the package still counts as ready.
  while (menu->DwnObj->IsActive() && menu->progressBar->fill < 1) {
    menu->progressBar->fill = MoveTowards(menu->progressBar->fill, 1, Clock().Delta() / kFillSeconds);
    co_await NextFrame();
  }
  scenes = {contentName};
  // Must be stored before Episode3Tap below, which reads it and would otherwise ask for the
  // download again.
  PreferenceManager::SetEP3Downloaded();
  MainMenu::isEpisode4Ready = true;
  // Without the panel the player has closed it or come by LoadScene, so the episode list is not
  // switched.
  if (!menu->DwnObj->IsActive()) co_return;
  menu->DwnObj->SetActive(false);
  menu->Episode3Tap();
}

Routine ScenePackageManager::LoadScene() {
  DownloadScene();
  while (IsRoutineRunning(fetching_)) co_await NextFrame();
  // After a failed check nothing is loaded. The stem drops folder and extension, so "a/b.scene"
  // would load "b".
  if (MainMenu::isEpisode4Ready && !scenes.empty()) Scenes().LoadInBackground(std::filesystem::path(scenes[0]).stem());
}

}  // namespace fm

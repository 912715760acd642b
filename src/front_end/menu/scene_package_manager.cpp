#include "front_end/menu/scene_package_manager.h"

#include <filesystem>

#include "core/state/preference_manager.h"
#include "front_end/menu/main_menu.h"
#include "platform/content/template_library.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

constexpr float kFillSeconds = 1.2f;

/// Expands every level that the object, or one below it, lists for episode 3.
void ReadLevels(const ObjectDefinition& object) {
  for (const ComponentDefinition& component : object.components) {
    if (component.key != "LevelSpawner") continue;
    for (const Node& slot : component.fields.Need("levelEp3").Items()) {
      for (const Node& level : slot.Need("levels").Items()) Use<TemplateLibrary>().Get(level.Text());
    }
  }
  for (const ObjectDefinition& child : object.children) ReadLevels(child);
}

}  // namespace

REGISTER_COMPONENT(ScenePackageManager);

void ScenePackageManager::Describe(Type<ScenePackageManager>& type) {
  type.Field("menu", &ScenePackageManager::menu).Required();
  type.Field("contentName", &ScenePackageManager::contentName).Required();
  type.Field("failurePanel", &ScenePackageManager::failurePanel).Required();
  type.Field("scenes", &ScenePackageManager::scenes);
}

void ScenePackageManager::DownloadScene() {
  if (scenes.empty() && !IsRoutineRunning(fetching_)) fetching_ = Start(Fetch());
}

bool ScenePackageManager::IsWhole() const {
  try {
    for (const ObjectDefinition& root : Use<TemplateLibrary>().Scene(contentName)) ReadLevels(root);
    return true;
  } catch (const ContentError& damage) {
    Log::Write(fmt::format("The package {} cannot be used: {}", contentName, damage.what()));
    return false;
  }
}

Routine ScenePackageManager::Fetch() {
  co_await NextFrame();  // the menu puts its panel up first
  if (!IsWhole()) {
    if (menu->DwnObj->IsActive() || menu->waitingBG->IsActive()) failurePanel->SetActive(true);
    menu->DwnObj->SetActive(false);
    menu->waitingBG->SetActive(false);
    co_return;
  }
  while (menu->DwnObj->IsActive() && menu->progressBar->fill < 1) {
    menu->progressBar->fill = MoveTowards(menu->progressBar->fill, 1, Clock().Delta() / kFillSeconds);
    co_await NextFrame();
  }
  scenes = {contentName};
  PreferenceManager::SetEP3Downloaded();
  MainMenu::isEpisode4Ready = true;
  if (!menu->DwnObj->IsActive()) co_return;
  menu->DwnObj->SetActive(false);
  menu->Episode3Tap();
}

Routine ScenePackageManager::LoadScene() {
  DownloadScene();
  while (IsRoutineRunning(fetching_)) co_await NextFrame();
  if (MainMenu::isEpisode4Ready && !scenes.empty()) Scenes().LoadInBackground(std::filesystem::path(scenes[0]).stem());
}

}  // namespace fm

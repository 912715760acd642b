#include "app/app.h"

#include "app/simulation.h"
#include "platform/content/preload.h"
#include "platform/input/input.h"
#include "platform/render/model_library.h"
#include "platform/scene/scene_manager.h"

namespace fm {

std::jthread PreloadLevels() {
  // Not the teaser's figure, which would take memory from every level: it is read when the teaser opens, like its set.
  PreloadModels({"house", "cast"});
  return PreloadContent("templates");
}

App::App(const AppOptions& options) : engine_(options.seed) {
  AddSimulation(engine_, options.profileFolder, options.audio);
  Input().SetScreenSize(options.screenSize);
}

void App::Start(const std::string& scene) { Scenes().LoadNow(scene); }

}  // namespace fm

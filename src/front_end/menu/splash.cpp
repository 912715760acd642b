/*
 * Logs the launch, sends one design event, and half a second later starts loading the main menu in
 * the background.
 */
#include "front_end/menu/splash.h"

#include "core/state/constant.h"
#include "platform/platform.h"

namespace fm {

REGISTER_COMPONENT(Splash);

void Splash::OnCreated() { Log::Write("Frightmark starts"); }

void Splash::OnStarted() {
  Constant::LogDesignEvent("Splash");
  Schedule(&Splash::LoadMainMenuScene, 0.5f);
}

void Splash::LoadMainMenuScene() { Scenes().LoadInBackground(Constant::SCENE::MAIN_MENU); }

}  // namespace fm

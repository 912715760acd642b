/*
 * Gives tests of the gameplay scene a common start and short ways to the hub, the HUD and the
 * logged events. Enter must run before Hub or Hud, as both dereference GameManager::Instance; a
 * test may change the level before that.
 */
#pragma once

#include "core/game_manager.h"
#include "core/hud/hud.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "support/game_test.h"

namespace fm {

/// The real gameplay scene, with the plain variation of level 1.
class LevelTest : public GameTest {
 protected:
  LevelTest() {
    CentralVariables::GAME_TYPE = gType::single;
    Constant::CurrLevel = 1;
    PreferenceManager::SetTutorialLevelPlayed(0);
  }

  void Enter() {
    Scenes().LoadNow(Constant::SCENE::GAME_PLAY);
    RunFrames(2);
  }

  static GameManager& Hub() { return *GameManager::Instance; }
  static HUD& Hud() { return *Hub().mhud; }
  int CountEvents(const std::string& name) const {
    return static_cast<int>(std::ranges::count(log, "event Is:: " + name));
  }
};

}  // namespace fm

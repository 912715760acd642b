/*
 * Leads the player from the episode cards to a running level. A tap on a card stores
 * Constant::CurrEP, and ShowEpisodeLevels swaps the episode list for the level list of that
 * episode. A tap on a level then runs BtnPressed, which checks the lock, records the level and
 * picks the scene to load. Since both steps read CurrEP, it has to be set before them. Episode 3
 * may first go through scenePackageManager, which calls Episode3Tap again once the package is
 * ready.
 */
#include "core/sound/sound_manager.h"
#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/menu/main_menu.h"
#include "front_end/menu/scene_package_manager.h"
#include "platform/platform.h"
#include "platform/ui/image.h"

namespace fm {

void MainMenu::DescribeEpisodes(Type<MainMenu>& type) {
  type.Field("levelScreen", &MainMenu::levelScreen).Required();
  type.Field("LevelScreenEP1", &MainMenu::LevelScreenEP1).Required();
  type.Field("LevelScreenEP2", &MainMenu::LevelScreenEP2).Required();
  type.Field("LevelScreenEP3", &MainMenu::LevelScreenEP3).Required();
  type.Field("LevelScreenEP4", &MainMenu::LevelScreenEP4).Required();
  type.Field("ObjectiveScreen", &MainMenu::ObjectiveScreen).Required();
  type.Field("StoryBoard", &MainMenu::StoryBoard).Required();
  type.Field("lockedStateImageEp2", &MainMenu::lockedStateImageEp2);
  type.Field("lockedStateImageEp3", &MainMenu::lockedStateImageEp3);
  type.Field("lockedStateImageEp4", &MainMenu::lockedStateImageEp4);
  type.Field("scenePackageManager", &MainMenu::scenePackageManager).Required();
  type.Field("DwnObj", &MainMenu::DwnObj).Required();
  type.Field("progressBar", &MainMenu::progressBar).Required();
  type.Field("CurrIndex", &MainMenu::CurrIndex);
  type.Action("OnPlayButtonPressed", &MainMenu::OnPlayButtonPressed);
  type.Action("LevelBackBtnPressed", &MainMenu::LevelBackBtnPressed);
  type.Action("Episode1Tap", &MainMenu::Episode1Tap);
  type.Action("Episode2Tap", &MainMenu::Episode2Tap);
  type.Action("Episode3Tap", &MainMenu::Episode3Tap);
  type.Action("Episode4Tap", &MainMenu::Episode4Tap);
  type.Action("OnBackBtnPress", &MainMenu::OnBackBtnPress);
  type.Action("BtnPressed", &MainMenu::BtnPressed);
  type.Action("GameplayAfterStoryBoard", &MainMenu::GameplayAfterStoryBoard);
}

void MainMenu::OnPlayButtonPressed() {
  // The revive screen reads this later to decide whether, and after what delay, a caught player
  // fails the level.
  CentralVariables::GAME_TYPE = gType::single;
  Constant::LogDesignEvent("MainMenu:PLayButton");
  levelScreen->SetActive(true);
}

void MainMenu::LevelBackBtnPressed() { levelScreen->SetActive(false); }

void MainMenu::Episode1Tap() {
  SoundManager::Click();
  // The storyboard takes the place of the level list here; GameplayAfterStoryBoard carries on from
  // it.
  if (PreferenceManager::GetIsGamePlayedFirstTime()) return StoryBoard->SetActive(true);
  levelScreen->SetActive(true);
  Constant::LogDesignEvent("MainMenu:Episode1");
  EnterEpisode(1);
}

void MainMenu::Episode2Tap() {
  Constant::LogDesignEvent("MainMenu:Episode2");
  EnterEpisode(2);
}

void MainMenu::Episode4Tap() {
  Constant::LogDesignEvent("MainMenu:Episode4");
  EnterEpisode(4);
}

// Its events are named for its card, which is the fourth.
void MainMenu::Episode3Tap() {
  Constant::LogDesignEvent("Menu:Ep4:Tap");
  // ScenePackageManager sets this flag before it calls back into this method, so the second pass
  // takes this branch instead of starting another fetch.
  if (PreferenceManager::GetEP3Downloaded()) {
    Constant::LogDesignEvent("Ep4:IsCached:True");
    return EnterEpisode(3);
  }
  Constant::LogDesignEvent("Ep4:IsCached:False");
  // The fetch waits a frame before it does anything, so the panel shown after this call is up by
  // the time the fetch looks at it.
  scenePackageManager->DownloadScene();
  ShowDownloadingPanel();
}

void MainMenu::EnterEpisode(int episode) {
  Constant::CurrEP = episode;
  ShowLevelScreen();
}

void MainMenu::ShowLevelScreen() { ShowEpisodeLevels(true); }

void MainMenu::OnBackBtnPress() { ShowEpisodeLevels(false); }

void MainMenu::ShowEpisodeLevels(bool shown) {
  const std::array screens{LevelScreenEP1, LevelScreenEP2, LevelScreenEP3, LevelScreenEP4};
  // Episodes count from 1, so episode 3 uses screens[2]. With a CurrEP outside 1 to 4 no level
  // list changes, and only the episode list is switched.
  if (Constant::CurrEP >= 1 && Constant::CurrEP <= std::ssize(screens)) screens[Constant::CurrEP - 1]->SetActive(shown);
  levelScreen->SetActive(!shown);
}

void MainMenu::BtnPressed(int index) {
  // The level at the locking index itself is open: with an index of 4, levels up to 4 pass and 5
  // is ignored.
  if (index > PreferenceManager::getLevelLockingIndex() || IsLeaving()) return;
  ChooseLevel(index);
  if (Constant::CurrEP == 1) {
    SoundManager::Click();
    LevelScreenEP1->SetActive(false);
    ObjectiveScreen->SetActive(true);
    return Scenes().Load(Constant::SCENE::LOADING);
  }
  // Goes up before LoadScene starts, because a failed package check looks at this cover to tell
  // that the player is waiting, and takes it down again.
  waitingBG->SetActive(true);
  if (Constant::CurrEP == 3) {
    Constant::LogDesignEvent("Ep4:Load");
    // A routine, not a plain load: the stored flag may come from an earlier launch, and the
    // package is then checked before its scene is opened.
    scenePackageManager->Start(scenePackageManager->LoadScene());
  } else {
    Scenes().Load(Constant::SCENE::GAME_PLAY);
  }
}

void MainMenu::ChooseLevel(int index) {
  Constant::CurrLevel = index;
  // The level to play follows the tap, but the stored progress only grows. With CurrIndex at 5,
  // choosing 3 plays level 3 and keeps 5; choosing 6 raises both CurrIndex and the preference.
  if (CurrIndex >= index) return;
  CurrIndex = index;
  PreferenceManager::setCurrentLevel(index);
}

void MainMenu::GameplayAfterStoryBoard() {
  PreferenceManager::SetIsGamePlayedFirstTime();
  // Episode1Tap returned before it could set the episode, and BtnPressed needs it to take the
  // route through the loading scene.
  Constant::CurrEP = 1;
  BtnPressed(1);
}

void MainMenu::ShowDownloadingPanel() {
  if (PreferenceManager::GetEP3Downloaded()) return;
  Constant::LogDesignEvent("MainMenu:UnlockEpisode3:DownloadStart");
  // Has to come before the animation, whose loop ends as soon as the panel is not active.
  DwnObj->SetActive(true);
  Start(AnimateDownload());
  Constant::LogDesignEvent("MainMenu:");
}

// The bar creeps through its first fifth by itself, so that a slow package does not look stuck.
Routine MainMenu::AnimateDownload() {
  progressBar->fill = 0.01f;
  // About twenty steps of 0.1 to 0.7 seconds, so 2 to 14 seconds if left alone.
  // ScenePackageManager raises the same fill once its check has passed, which ends this loop
  // sooner.
  while (progressBar->fill <= 0.2f && DwnObj->IsActive()) {
    progressBar->fill += 0.01f;
    co_await Seconds(Random().Float(0.1f, 0.7f));
  }
}

}  // namespace fm

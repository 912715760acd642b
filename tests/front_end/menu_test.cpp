/*
 * Drives the main menu through its button handlers and checks what ends up in the profile, on the
 * screen and in the log. OpenMenu stores the profile first and loads the scene afterwards, so the
 * menu starts from those values. The tests then press, run time forward to let delayed steps
 * finish, and look again. They cover opening levels, the paid and connected modes, the episode
 * package, consent, the story pages and links to the web.
 */
#include <functional>

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "front_end/ads/ads_manager.h"
#include "front_end/consent/consent_panels.h"
#include "front_end/consent/quillon.h"
#include "front_end/menu/episode_manager.h"
#include "front_end/menu/level_screen.h"
#include "front_end/menu/main_menu.h"
#include "front_end/menu/scene_package_manager.h"
#include "front_end/store/coin_popups.h"
#include "front_end/store/store_menu.h"
#include "front_end/story/paging.h"
#include "front_end/widgets/page_link.h"
#include "front_end/widgets/toast.h"
#include "platform/services/ad_service.h"
#include "platform/services/connectivity.h"
#include "platform/services/links.h"
#include "platform/storage/stored_settings.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace fm {
namespace {

class MenuTest : public GameTest {
 protected:
  MainMenu& OpenMenu(const StoredSettings::Values& profile) {
    // Stored before the test's own values, so a profile that names the same key overrides it.
    Stored().SetInt("is_Game_Played_First_Time", 0);
    for (const auto& [key, value] : profile) Stored().Set(key, value);
    Scenes().LoadNow("Menu");
    RunFrames(3);
    // Cleared only after the scene has run its first frames, so that a test begins without a
    // rewarded video marked as loaded.
    AdsManager::Instance()->IsRewardedAdLoaded = false;
    return *Scenes().Find<MainMenu>();
  }

  // Counts lines that equal the whole text, prefix included, so an event with something added to
  // its name does not match.
  long Logged(const std::string& event) const { return std::ranges::count(log, "event Is:: " + event); }
};

TEST_F(MenuTest, StarsAndTheLevelThatTheyOpenAreStoredTogetherAndOnce) {
  MainMenu& menu = OpenMenu({{"CURRENTSTARSBALANCE", 30}, {"LevelLocked2", 2}});
  menu.Episode2Tap();
  EXPECT_TRUE(Named("Levels2/Level3/UnlockByStars").IsActive());
  EXPECT_TRUE(Named("Levels2/Level4/Lock").IsActive());
  LevelScreen& third = *Named("Levels2/Level3").Get<LevelScreen>();
  third.UnlockByStars();
  // Called twice in a row on purpose of the count below: 30 - 12 = 18 stars, where paying twice
  // would leave 6.
  third.UnlockByStars();
  EXPECT_EQ(Stored().GetInt("CURRENTSTARSBALANCE"), 18);
  EXPECT_EQ(Stored().GetInt("LevelLocked2"), 3);
  EXPECT_FALSE(menu.MultiplayerLockedSprite->IsActiveSelf());

  // The profile was already right without a frame being run. The screen follows about a second
  // later: the offer moves on to level 4 and the marker to level 3.
  RunSeconds(1.1);
  EXPECT_FALSE(Named("Levels2/Level3/UnlockByStars").IsActive());
  EXPECT_TRUE(Named("Levels2/Level4/UnlockByStars").IsActive());
  EXPECT_EQ(Named("Levels2/Marker").Parent(), &third.Object());
}

TEST_F(MenuTest, TooFewStarsOpenNothing) {
  OpenMenu({{"CURRENTSTARSBALANCE", 11}, {"LevelLocked1", 2}}).Episode1Tap();
  Named("Levels1/Level3").Get<LevelScreen>()->UnlockByStars();
  // The refusal is logged with the level's number, and neither the stars nor the highest open
  // level may change.
  EXPECT_EQ(Logged("Menu:UnlockLevelByStars:NotEnoughStars:3"), 1);
  EXPECT_EQ(Stored().GetInt("CURRENTSTARSBALANCE"), 11);
  EXPECT_EQ(Stored().GetInt("LevelLocked1"), 2);
}

TEST_F(MenuTest, AGroupOfHarderLevelsOpensOnlyOnceItIsReached) {
  SceneObject& screen = Build(R"(
    EpisodeManager: {episodes: [./Easy, ./Medium, ./Hard, ./More], episodeMenu: ./Chooser, CoinsValueInEpisodeScreen: .}
    Text: {}
    children: [{name: Chooser}, {name: Easy}, {name: Medium, active: false}, {name: Hard, active: false}, {name: More}]
  )");
  EpisodeManager& groups = *screen.Get<EpisodeManager>();
  // With level 5 open the medium group is refused and the chooser stays; with 6 the group takes
  // its place. The rounds share one screen, so the lower value has to come first.
  for (const int open : {5, 6}) {
    Stored().SetInt("LevelLocked1", open);
    groups.ShowMediumEpisodes();
    groups.ShowHardEpisodes();
    EXPECT_EQ(screen.Find("Medium")->IsActive(), open == 6);
    EXPECT_EQ(screen.Find("Chooser")->IsActive(), open == 5);
  }
  groups.BackButtonMediumEpisodes();
  EXPECT_TRUE(screen.Find("Chooser")->IsActive());
}

TEST_F(MenuTest, TheShortagePopupsLeadToTheStoreAndIntoAFreeMatch) {
  MainMenu& menu = OpenMenu({{"CURRENTBALANCE", 30}});
  // A Ref reads as empty once its object is destroyed, which is how the check below sees that the
  // popup is gone.
  const Ref<SceneObject> panel = &Build("BuyMoreCoins: {}");
  panel->Get<BuyMoreCoins>()->ShowStore();
  RunFrames(1);
  EXPECT_TRUE(StoreMenu::Instance->coinsMenu->IsActive() && !panel);
  StoreMenu::Instance->HideStoreMenu();

  menu.BuyCoinsPanel->SetActive(true);
  menu.BuyCoinsPanel->Get<GetCoinsPopup>()->OnShowVideoPressed();
  // Waits for the scene to change, but for 600 frames at most, so a change that never comes fails
  // the next check instead of hanging the test.
  for (int frame = 0; frame < 600 && Scenes().ActiveScene() == "Menu"; ++frame) RunFrames(1);
  EXPECT_EQ(Scenes().ActiveScene(), "GamePlay");
  EXPECT_TRUE(CentralVariables::WatchRewardedVideoToPlay);
}

TEST_F(MenuTest, TheTeaserIsPaidForOnceAndNothingOvertakesIt) {
  MainMenu& menu = OpenMenu({{"CURRENTBALANCE", 250}, {"MultiplayerUnlockedFirstTime", 1}});
  menu.TeaserModeButtonPressed();
  RunSeconds(0.5);
  // The first press has taken 100 coins, 250 - 100 = 150. None of these later presses may charge
  // again or lead somewhere else while the waiting screen is up.
  menu.TeaserModeButtonPressed();
  menu.MultiPlayerButtonPressed();
  menu.BtnPressed(1);
  // This makes 1.9 seconds since the first press, and the menu must still be there for its label
  // and waiting screen to be read.
  RunSeconds(1.4);
  ASSERT_EQ(Scenes().ActiveScene(), "Menu");
  EXPECT_EQ(Stored().GetInt("CURRENTBALANCE"), 150);
  EXPECT_EQ(menu.CoinsValueInMenu->text, "150");
  EXPECT_TRUE(menu.waitingBG->IsActive());
}

TEST_F(MenuTest, OnASlowDeviceNoWaitingScreenFollowsTheConnectionError) {
  MainMenu& menu = OpenMenu({{"CURRENTBALANCE", 60}, {"MultiplayerUnlockedFirstTime", 1}});
  menu.MultiPlayerButtonPressed();
  menu.MultiPlayerButtonPressed();
  // 90 frames of a fifteenth of a second are 6 seconds in coarse steps. The two presses must give
  // one error in the log, no waiting screen after it and no loss of coins.
  RunFrames(90, 1.0 / 15);
  EXPECT_EQ(Logged("Menu:Multiplayer:InternetNotAvailable"), 1);
  EXPECT_TRUE(menu.ErrorPanel->IsActive());
  EXPECT_FALSE(menu.waitingBG->IsActive());
  EXPECT_EQ(menu.CoinsValueInMenu->text, "60");
}

TEST_F(MenuTest, ASecondProbeThatSucceedsLeadsIntoTheMatch) {
  OpenMenu({{"CURRENTBALANCE", 60}, {"MultiplayerUnlockedFirstTime", 1}}).MultiPlayerButtonPressed();
  RunSeconds(1.5);
  // The connection comes up 1.5 seconds after the press, before any error has been logged, so a
  // later probe must find it and lead into the match.
  engine->Provide<Connectivity>(std::make_unique<FixedConnectivity>(true));
  for (int frame = 0; frame < 60 && Scenes().ActiveScene() == "Menu"; ++frame) RunFrames(1);
  EXPECT_EQ(Scenes().ActiveScene(), "GamePlay");
  EXPECT_EQ(Logged("Menu:Multiplayer:InternetNotAvailable"), 0);
}

TEST_F(MenuTest, TheScenePackageIsStoredOnlyWhenItIsWhole) {
  MainMenu& menu = OpenMenu({});
  // The failing name comes first, because the stored key would remain after a success and the
  // check for its absence would then fail.
  for (const bool whole : {false, true}) {
    menu.scenePackageManager->contentName = whole ? Constant::SCENE::GamePlayEpisode3 : "Missing";
    // Hidden again for each round, or the notice from the failed round would still be up in the
    // good one.
    Named("PackageFailure").SetActive(false);
    menu.Episode3Tap();
    RunSeconds(2);
    EXPECT_FALSE(menu.DwnObj->IsActive());
    EXPECT_EQ(Stored().Has("SetEP3Downloaded"), whole);
    EXPECT_EQ(menu.LevelScreenEP3->IsActive(), whole);
    EXPECT_EQ(Named("PackageFailure").IsActive(), !whole);
  }
}

TEST_F(MenuTest, ConsentChangedInTheSettingsReachesTheAdService) {
  OpenMenu({});
  Named("ConsentPanel").Get<GDPRInMenu>()->OnDecline();
  // The cast relies on the test engine having a LocalAdService installed. No frame runs after the
  // press, so the answer must arrive at once.
  EXPECT_EQ(static_cast<LocalAdService&>(Use<AdService>()).Consent(), false);
}

TEST_F(MenuTest, TheStoryPlaysItselfOnceThrough) {
  OpenMenu({});
  Paging& story = *Named("StoryBoard").Get<Paging>();
  story.Auto_Play = true;
  story.AutoPlayDelay = 2.5f;
  story.Object().SetActive(true);
  // 2.9 seconds is past the delay of 2.5 and the first page is still up; by 3.4 it has turned. A
  // page therefore lasts somewhat longer than the delay alone.
  RunSeconds(2.9);
  EXPECT_EQ(story.CurrentPage, 0);
  RunSeconds(0.5);
  EXPECT_EQ(story.CurrentPage, 1);
  // Enough for the remaining pages. The last line of dialogue must then stay on show instead of
  // the story starting over.
  RunSeconds(20);
  EXPECT_EQ(story.refObj->text, story.dialogue.back());
  EXPECT_TRUE(story.continueBtn->IsActive());
  story.ResetAll();
  // One button for each page: a reset must not leave a second set beside the first.
  EXPECT_EQ(story.Button_Rect->Object().ChildCount(), story.Pages);
  EXPECT_TRUE(story.nextPageBtn->IsActive());
}

TEST_F(MenuTest, OnlyWebAddressesReachTheBrowser) {
  struct Recorder : Browser {
    bool Open(const std::string& address) override {
      opened.push_back(address);
      return true;
    }
    std::vector<std::string> opened;
  };
  const auto& browser = static_cast<Recorder&>(engine->Provide<Browser>(std::make_unique<Recorder>()));
  // A file path and a text that looks like a command-line option are turned away, while the web
  // address arrives unchanged, semicolon included.
  for (const char* address : {"", "file:///etc/passwd", "--help", "https://example.com/a;b"}) OpenLink(address);
  EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.com/a;b"));
}

// With no address, or a browser that fails, the player is shown nothing: only the log says so.
TEST_F(MenuTest, APageThatCannotBeShownIsOnlyLogged) {
  struct Browsing : Browser {
    bool Open(const std::string& /*address*/) override { return works; }
    bool works = false;
  };
  auto& browser = static_cast<Browsing&>(engine->Provide<Browser>(std::make_unique<Browsing>()));
  MainMenu& menu = OpenMenu({});
  // The helper below reads Toast::current without a check, so the test stops here if the menu has
  // not made one.
  ASSERT_TRUE(Toast::current);
  // Runs a press and tells whether the log reports a page that cannot be opened, checking on the
  // way that no toast appears. The log is emptied first, so an earlier refusal is not counted
  // again.
  const auto refused = [&](const std::function<void()>& press) {
    log.clear();
    press();
    RunFrames(1);
    EXPECT_FALSE(Toast::current->isActive());
    return std::ranges::any_of(
        log, [](const std::string& line) { return line.find("cannot be opened") != std::string::npos; });
  };
  EXPECT_TRUE(refused([&] { menu.PrivacyPolicyConfirmation(); }));               // no address is set
  EXPECT_TRUE(refused([] { Scenes().Find<Quillon>(Search::All)->OnToUrl(); }));  // by way of the channel
  EXPECT_TRUE(refused([] { OpenPage("https://example.com/privacy"); }));
  // The same address as in the line before, so the browser's answer is the only difference, and
  // now nothing may be logged.
  browser.works = true;
  EXPECT_FALSE(refused([] { OpenPage("https://example.com/privacy"); }));
}

}  // namespace
}  // namespace fm

/*
 * Plays the menu with random taps drawn from a seed and checks that coins, stars and goods come
 * and go for a cause the test can name. A visit sets new balances, moves the calendar on and takes
 * twelve random steps, after which the play button must be within reach again. Taps, key presses
 * and waits advance the game through Frame(), which compares the belongings before and after and
 * reopens the menu once it has been left; the frames that OpenMenu() runs go unchecked.
 */
#include "core/state/preference_manager.h"
#include "interaction/items/item_name.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/services/channel/video_reel.h"
#include "platform/storage/stored_settings.h"
#include "platform/timing/device_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_system.h"
#include "platform/ui/rect.h"
#include "support/game_test.h"

namespace fm {

namespace {

constexpr double kFrameTime = 0.1;

/// What a player owns.
struct Belongings {
  static Belongings Now() {
    Belongings now{PreferenceManager::GetCurrentBalance(), PreferenceManager::CurrentStarsBalance(),
                   PreferenceManager::GetStunCounter()};
    for (const ItemName item : EnumValues<ItemName>()) now.goods += PreferenceManager::GetItemCount(item);
    // An episode with no stored key counts as 1, so storing a 1 for it later does not look like a
    // purchase.
    for (int episode = 1; episode <= 4; ++episode)
      now.goods += Stored().GetInt(fmt::format("LevelLocked{}", episode), 1);
    return now;
  }

  int coins, stars, goods;
};

/// A player who taps whatever is in reach, while every frame's takings and payments are checked.
class RandomTapsTest : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Calendar().Set(*DateTime::Parse("2026-01-05T08:00:00"));
    Stored().SetInt("is_Game_Played_First_Time", 0);
    PreferenceManager::SetMultiplayerUnlocked();
    OpenMenu();
  }

  void OpenMenu() {
    if (SceneObject* objective = Scenes().FindByName("ObjectiveScreen")) objective->DestroyNow();
    Scenes().LoadNow("Menu");  // before a level can start
    Scenes().Load("Menu");     // in place of a load that is under way
    RunFrames(2);
    // A loaded menu allows one fee: a second one logged before this reset would make the counter 2
    // and fail in Frame().
    feesPaid_ = 0;
  }

  bool Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  void Frame() {
    const Belongings before = Belongings::Now();
    const Ref<VideoReel> reel = Scenes().Find<VideoReel>();
    const bool wasPlaying = reel && reel->progress->fill > 0.9f;
    const int errors = Log::ErrorCount();
    log.clear();
    RunFrames(1, kFrameTime);
    const Belongings after = Belongings::Now();
    const int gain = after.coins - before.coins;
    SCOPED_TRACE(testing::PrintToString(log));

    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_GE(after.coins, 0);
    EXPECT_GE(after.stars, 0);
    // The reference was taken before the frame and is empty now if the video closed during it.
    // Closed when over 0.9 full, it allows 50 coins and one star; closed at 0.5, it allows
    // nothing.
    const int videos = wasPlaying && !reel ? 1 : 0;
    const bool isPresent = Logged("DailyGift:Claim") || Logged("SpinEnd");
    EXPECT_TRUE(isPresent || gain <= 50 * videos) << "coins from nowhere";
    EXPECT_LE(after.stars - before.stars, videos) << "stars from nowhere";
    // A fee may lower the balance with no goods in return. Any other loss needs more goods: 200
    // coins falling to 150 with goods still at 3 fails.
    if (Logged("TeaserMode:PayFee:Yes")) {
      EXPECT_EQ(++feesPaid_, 1);
    } else if (gain < 0 || after.stars < before.stars) {
      EXPECT_GT(after.goods, before.goods) << "paid for nothing";
    }
    // Whatever leaves the menu leads back into it.
    if (Logged("LoadTeaserScene") || Scenes().ActiveScene() != "Menu") OpenMenu();
  }

  static std::vector<Button*> ButtonsInReach() {
    std::vector<Button*> buttons = Scenes().FindAll<Button>();
    std::erase_if(buttons, [](const Button* button) { return !Ui().CanReach(*button); });
    return buttons;
  }

  void Tap(Vec2 pixel) {
    Input().TouchDown(0, pixel);
    Frame();
    Input().TouchUp(0, pixel);
    Frame();
  }

  void PressBack() {
    Input().SetKey(Key::Escape, true);
    Frame();
    Input().SetKey(Key::Escape, false);
    Frame();
  }

  void DoAnything() {
    const std::vector<Button*> buttons = ButtonsInReach();
    const int choice = chance_.Int(0, 20);
    if (choice == 0) return PressBack();
    // While a video is on screen, choices 2 to 5 still tap and higher ones wait 55 frames, which
    // is 5.5 s.
    if (choice == 1 || buttons.empty() || (Scenes().Find<VideoReel>() && choice > 5)) {
      for (int frame = 0; frame < 55; ++frame) Frame();
      return;
    }
    const Button& button = *chance_.Pick(buttons);
    // Worked out before the first tap, since its two frames may destroy the button; a second tap
    // hits whatever is there by then.
    const Vec2 pixel = ScreenPositionOf(button.Object());
    Tap(pixel);
    if (choice > 14) Tap(pixel);
  }

  /// With the buttons that go back (a back button, a panel's cross, a notice's OK, a question's refusal) and the back
  /// key, and with the patience for one turn of the wheel.
  bool FindTheFrontScreen() {
    // An attempt lasts two frames, so the search gives up after about 20 s of game time.
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (Ui().CanReach(*Named("PlayButton").Get<Button>())) return true;
      const std::vector<Button*> buttons = ButtonsInReach();
      const auto back = std::ranges::find_if(buttons, [](const Button* button) {
        return std::ranges::count(std::array{"BackButton", "Close", "Ok", "Refuse"}, button->Object().Name()) > 0;
      });
      back == buttons.end() ? PressBack() : Tap(ScreenPositionOf((*back)->Object()));
    }
    return false;
  }

  RandomSource chance_{static_cast<uint64_t>(GetParam())};
  int feesPaid_ = 0;
};

TEST_P(RandomTapsTest, NothingIsPaidTwiceOrOwedAndEveryScreenCanBeLeft) {
  for (int visit = 0; visit < 60 && !HasFailure(); ++visit) {
    // A first draw of 0 leaves him without a coin whatever the second is; 3 and 120 give 360.
    PreferenceManager::SetCurrentBalance(chance_.Int(0, 4) * chance_.Int(0, 150));
    PreferenceManager::SetCurrentStarsBalance(chance_.Int(0, 30));
    Calendar().Skip(8 * 3600);
    for (int step = 0; step < 12; ++step) DoAnything();
    ASSERT_TRUE(FindTheFrontScreen()) << "visit " << visit;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapsTest, testing::Values(1, 2, 3));

}  // namespace

}  // namespace fm

#include "core/state/central_variables.h"
#include "core/state/constant.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/platform.h"
#include "platform/ui/interface_system.h"
#include "playtest/game/finder.h"
#include "playtest/player/gaze.h"
#include "playtest/player/routes.h"
#include "playtest/player/walker.h"
#include "playtest/player/watchdog.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

// Seconds.
constexpr float kStaysPutFor = 40;  // on one screen, before one who means to stay tries the exits too
constexpr float kBetweenShots = 30;
constexpr float kConfinement = 1.5f;  // metres
constexpr int kMostConfinedWalks = 5;
/// The buttons that lead to another place.
constexpr std::array kExits{"Home", "Next", "NewMatch", "Leave", "MainMenu.BtnPressed", "TeaserButton", "MatchButton"};

/// "menu", "teaser", "match" or "level 1-4"; empty on the way from one to another.
std::string Place() {
  const std::string& scene = Scenes().ActiveScene();
  if (scene == Constant::SCENE::MAIN_MENU) return "menu";
  if (scene == Constant::SCENE::GAMEPLAY_TEASERMODE) return "teaser";
  if (scene != Constant::SCENE::OfEpisode(Constant::CurrEP) && scene != Constant::SCENE::GAME_PLAY) return "";
  if (CentralVariables::GAME_TYPE == gType::multi) return "match";
  return fmt::format("level {}-{}", Constant::CurrEP, Constant::CurrLevel);
}

/// Plays like someone who does not know the game. Its chance is its own, so that the game's draws stay as they are.
class Roamer {
 public:
  Roamer(Session& session, bool stays) : session_(session), stays_(stays), chance_(session.Seed()) {}

  void Act() {
    watchdog_.Check();
    const int choice = chance_.Int(0, 100);
    if (choice == 0) {
      session_.GoToBackground(chance_.Float(1, 600));
    } else if (choice < 3) {
      PressBack();
    } else if (!Thumbs::HaveControl()) {
      choice < (TouchesTheScene() ? 50 : 12) ? TouchAnywhere() : TapAnyButton();
    } else if (choice < 45) {
      Wander();
    } else if (choice < 55) {
      const Vec3 way = chance_.InsideUnitSphere();
      Blunder(way, chance_.Int(1, 5));
    } else {
      choice < 80 ? Fiddle() : TapAnyButton();
    }
    session_.Wait(chance_.Float(0.05f, 0.5f));
  }

 private:
  static bool TouchesTheScene() { return Scenes().ActiveScene() == Constant::SCENE::GAMEPLAY_TEASERMODE; }
  bool ShunsExits() const { return stays_ && watchdog_.HeldFor() < kStaysPutFor; }

  /// Those that would end the game or the stay.
  std::vector<Button*> ShunnedButtons() const {
    std::vector<Button*> shunned = FindButtons("MainMenu.CloseGame");
    if (!ShunsExits()) return shunned;
    for (const char* exit : kExits) std::ranges::copy(FindButtons(exit), std::back_inserter(shunned));
    return shunned;
  }

  void TapAnyButton() {
    std::vector<Button*> buttons = UsableButtons();
    for (Button* shunned : ShunnedButtons()) std::erase(buttons, shunned);
    if (!buttons.empty()) Tap(session_, *chance_.Pick(buttons), chance_.Int(0, 8) == 0 ? 1 : kTapSeconds);
  }

  void PressBack() {
    const auto goesBack = [](const Button* button) {
      return std::ranges::count(button->keys, Key::Escape) > 0 && Obstacle(*button).empty();
    };
    if (std::ranges::none_of(ShunnedButtons(), goesBack)) PressKey(session_, Key::Escape);
  }

  void TouchAnywhere() {
    const auto anyPixel = [&] { return Vec2{chance_.Float(), chance_.Float()} * Input().ScreenSize(); };
    const Vec2 from = anyPixel();
    const Element* touched = Ui().ElementAt(from);
    if (std::ranges::count(ShunnedButtons(), touched) > 0) return;
    chance_.Int(0, 2) == 0 ? TapAt(session_, from) : Swipe(session_, from, anyPixel(), 0.2f);
  }

  void Wander() {
    const Vec3 from = PlayerFeet();
    const std::optional<Vec3> goal = Navigation().NearestPoint(from + chance_.InsideUnitSphere() * Vec3(14, 5, 14), 10);
    if (!goal || Distance(*goal, from) < 2) return;
    const Ref<SceneObject> player = &NeedPlayer();
    Walker walker(session_);
    const auto onward = [&] { return player && Thumbs::HaveControl() ? goal : std::nullopt; };
    const Walker::Outcome outcome = walker.Walk(onward, chance_.Float(2, 10));

    if (!player || outcome == Walker::Outcome::LockedDoor || !Thumbs::HaveControl()) return;
    if (!IsConfined()) {
      confinedAt_ = PlayerFeet();
      confinedWalks_ = 0;
    } else if (++confinedWalks_ > kMostConfinedWalks) {
      Struggle();
      if (IsConfined()) walker.Require(Walker::Outcome::Stuck);
    }
  }

  bool IsConfined() const { return Thumbs::HaveControl() && Distance(PlayerFeet(), confinedAt_) < kConfinement; }

  /// What a person would try in a corner that no path leads out of: every direction, upright and crouched.
  void Struggle() {
    for (int attempt = 0; attempt < 24 && IsConfined(); ++attempt) {
      if (attempt % 8 == 0) ToggleCrouch();
      Blunder(AngleAxis(45.0f * static_cast<float>(attempt), kUp) * kForward, 4);
    }
  }

  /// In a level one button crouches and stands. In the match one sits down and another stands up, and one who sits
  /// cannot walk.
  void ToggleCrouch() {
    for (const char* toggle :
         {"HUD.Toggle_Crouch", "MultiplayerUIController.OnStandPressed", "MultiplayerUIController.OnSitPressed"}) {
      if (Button* button = FindUsableButton(toggle)) return Tap(session_, *button);
    }
  }

  /// Runs and jumps straight ahead, whatever is in the way: how one gets onto furniture and over fences.
  void Blunder(Vec3 way, int leaps) {
    Thumbs thumbs;
    for (; leaps > 0 && Thumbs::HaveControl(); --leaps) {
      session_.WaitUntil([&] { return !Camera::Main() || !thumbs.Steer(way); }, chance_.Float(0.2f, 1));
      if (Thumbs::HaveControl()) PressKey(session_, Key::Space);
    }
  }

  /// Looks at something nearby, and uses it if it can be used.
  void Fiddle() {
    std::vector<Vec3> things;
    for (const Collider* collider : Scenes().FindAll<Collider>()) {
      const Vec3 centre = collider->WorldBounds().Center();
      const bool isScenery = collider->Object().Components().size() <= 2 && !collider->moves;
      if (!isScenery && Distance(centre, ViewPosition()) < GazeReach()) things.push_back(centre);
    }
    const Vec3 point = things.empty() ? ViewPosition() + chance_.InsideUnitSphere() : chance_.Pick(things);
    {
      Thumbs thumbs;
      session_.WaitUntil(
          [&] { return !Camera::Main() || !thumbs.TurnTowards(point - ViewPosition(), session_.FrameTime()); }, 0.7f);
    }
    session_.Wait(0.15f);
    if (Button* button = InteractButton()) Tap(session_, *button);
  }

  Session& session_;
  bool stays_;
  RandomSource chance_;
  Watchdog watchdog_{session_};
  Vec3 confinedAt_{0};
  int confinedWalks_ = 0;
};

}  // namespace

void Roam(Session& session, float seconds, bool stays) {
  Roamer roamer(session, stays);
  std::map<std::string, double> spent;
  double nextShot = session.Seconds();
  for (const double end = session.Seconds() + seconds; session.Seconds() < end;) {
    const std::string place = Place();
    if (stays && !place.empty() && !spent.empty() && !spent.contains(place)) break;
    const double before = session.Seconds();
    if (before >= nextShot) {
      session.Shot("roam");
      nextShot = before + kBetweenShots;
    }
    roamer.Act();
    if (!place.empty()) spent[place] += session.Seconds() - before;
  }
  for (const auto& [place, time] : spent) session.Print(fmt::format("roamed {:.0f} s in {}", time, place));
}

}  // namespace fm::playtest

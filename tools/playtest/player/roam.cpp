#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/platform.h"
#include "playtest/game/finder.h"
#include "playtest/player/gaze.h"
#include "playtest/player/routes.h"
#include "playtest/player/walker.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

constexpr float kLongestWithoutControls = 45;  // seconds; a pay-off with its walk is shorter
constexpr float kFarthestFromTheWays = 8;      // metres
constexpr int kMostWalksWithoutMoving = 10;

/// Plays like someone who does not know the game. Its chance is its own, so that the game's draws stay as they are.
class Roamer {
 public:
  explicit Roamer(Session& session) : session_(session), chance_(session.Seed()), controlsSeenAt_(session.Seconds()) {}

  void Act() {
    const bool hasControl = Thumbs::HaveControl();
    const int choice = chance_.Int(0, 10);
    if (hasControl || !Buttons().empty()) controlsSeenAt_ = session_.Seconds();
    if (session_.Seconds() - controlsSeenAt_ > kLongestWithoutControls) throw StepFailed("no usable control is left");

    if (hasControl && choice < 5) {
      Wander();
    } else if (hasControl && choice < 8) {
      Fiddle();
    } else if (!hasControl && choice == 0) {
      Swipe(session_, AnyPixel(), AnyPixel(), 0.2f);
    } else if (const std::vector<Button*> buttons = Buttons(); !buttons.empty()) {
      Tap(session_, *chance_.Pick(buttons));
    }
    session_.Wait(chance_.Float(0.05f, 0.5f));
  }

 private:
  static std::vector<Button*> Buttons() {
    std::vector<Button*> buttons = UsableButtons();
    std::erase(buttons, FindUsableButton("MainMenu.CloseGame"));
    return buttons;
  }

  Vec2 AnyPixel() { return Vec2{chance_.Float(), chance_.Float()} * Input().ScreenSize(); }

  void Wander() {
    const Vec3 from = PlayerFeet();
    if (!Navigation().NearestPoint(from, kFarthestFromTheWays)) {
      throw StepFailed(
          fmt::format("the player has left the world, at [{:.1f}, {:.1f}, {:.1f}]", from.x, from.y, from.z));
    }
    const std::optional<Vec3> goal = Navigation().NearestPoint(from + chance_.InsideUnitSphere() * Vec3(14, 5, 14), 10);
    if (!goal || Distance(*goal, from) < 2) return;
    const Ref<SceneObject> player = &NeedPlayer();
    Walker walker(session_);
    const auto onward = [&] { return player && Thumbs::HaveControl() ? goal : std::nullopt; };
    const Walker::Outcome outcome = walker.Walk(onward, chance_.Float(2, 10));

    if (!player || outcome == Walker::Outcome::LockedDoor || !Thumbs::HaveControl()) return;
    walksWithoutMoving_ = Distance(PlayerFeet(), from) < 0.3f ? walksWithoutMoving_ + 1 : 0;
    if (walksWithoutMoving_ > kMostWalksWithoutMoving) walker.Require(Walker::Outcome::Stuck);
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
  RandomSource chance_;
  double controlsSeenAt_;
  int walksWithoutMoving_ = 0;
};

}  // namespace

void Roam(Session& session, float seconds) {
  Roamer roamer(session);
  for (const double end = session.Seconds() + seconds; session.Seconds() < end;) roamer.Act();
}

}  // namespace fm::playtest

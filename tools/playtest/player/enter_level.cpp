/*
 * Taps its way from the screen that is up into a level, one button at a time. `EnterLevel` looks
 * at the screen afresh on each turn and keeps no record of how far it has come, so a popup in
 * between is simply dealt with on the next turn. In the main menu `StepThroughMenu` chooses the
 * button; elsewhere a few known buttons are tried, and then `Dismissal`.
 */
#include <functional>

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "platform/platform.h"
#include "playtest/game/finder.h"
#include "playtest/player/routes.h"
#include "playtest/player/thumbs.h"
#include "playtest/script/line.h"

namespace fm::playtest {
namespace {

// Seconds.
constexpr float kPatience = 60;
constexpr float kBetweenTaps = 0.2f;
constexpr float kCarouselTurns = 0.8f;

/// The button that gets rid of a popup: what Escape presses (a video's close), a panel's cross, or what Enter presses.
Button* Dismissal() {
  const std::vector<Button*> buttons = UsableButtons();
  const auto takes = [](Key key) {
    return [key](const Button* button) { return std::ranges::count(button->keys, key) > 0; };
  };
  const auto isCross = [](const Button* button) { return button->Object().Name() == "Close"; };
  // The order is the priority: a button that takes Escape wins over a cross, and a cross over one
  // that takes Enter.
  for (const auto& dismisses :
       std::initializer_list<std::function<bool(const Button*)>>{takes(Key::Escape), isCross, takes(Key::Enter)}) {
    if (const auto found = std::ranges::find_if(buttons, dismisses); found != buttons.end()) return *found;
  }
  // While time stands still, a lone button is taken for the way out. With several there is no
  // telling, so the answer is null and the caller waits.
  return Clock().Scale() == 0 && buttons.size() == 1 ? buttons[0] : nullptr;
}

Button* FirstUsable(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (Button* button = FindUsableButton(name)) return button;
  }
  return nullptr;
}

// Taps at most one button. The tests begin with the screen nearest to the level and end with those
// further off, so the first match is the shortest way on.
void StepThroughMenu(Session& session, int episode, int level) {
  // Indexed by episode - 1, so `episode` must be 1 to 4: episode 2 is on card 3, and episode 4 on
  // card 2.
  constexpr std::array kCardOfEpisode{1, 3, 4, 2};
  if (Button* button = FindUsableButton(fmt::format("MainMenu.BtnPressed:{}", level));
      button && Constant::CurrEP == episode) {
    // With a locking index of 2, level 2 opens and level 3 counts as locked.
    if (PreferenceManager::getLevelLockingIndex() < level) throw StepFailed("the level is locked");
    return Tap(session, *button);
  }
  if (Button* card = FindUsableButton(
          fmt::format("CarouselEventListenerNew.ChecktThePositionSprite{}", kCardOfEpisode[episode - 1]))) {
    Tap(session, *card);
    return session.Wait(kCarouselTurns);
  }
  if (Button* button = FirstUsable({"Paging.JumpToNextPage", "MainMenu.GameplayAfterStoryBoard"})) {
    if (episode != 1 || level != 1)
      throw StepFailed("the story board leads to level 1: set is_Game_Played_First_Time 0");
    return Tap(session, *button);
  }
  if (Button* play = FindUsableButton("MainMenu.OnPlayButtonPressed")) {
    Tap(session, *play);
    return session.Wait(kCarouselTurns);
  }
  // The right episode is open, yet no button for the level was found above.
  if (FindUsableButton("MainMenu.OnBackBtnPress") && Constant::CurrEP == episode)
    throw StepFailed("there is no such level");
  // Leaves the levels of another episode, so that a later turn can find the cards.
  if (Button* button = FirstUsable({"MainMenu.OnBackBtnPress"})) return Tap(session, *button);
  if (Button* button = Dismissal()) Tap(session, *button);
}

}  // namespace

void EnterLevel(Session& session, int episode, int level) {
  const double end = session.Seconds() + kPatience;
  // The scene alone is not enough: it may be active while the joystick is still out of reach.
  while (Scenes().ActiveScene() != Constant::SCENE::OfEpisode(episode) || !Thumbs::HaveControl()) {
    if (session.Seconds() > end) throw StepFailed(fmt::format("the player has no control after {:g} s", kPatience));
    if (Scenes().ActiveScene() == Constant::SCENE::MAIN_MENU) {
      StepThroughMenu(session, episode, level);
    } else if (Button* button = FindUsableButton("GDPRPanelHandler.OnAccept")) {
      Tap(session, *button);
    } else if (Button* next = FindUsableButton("LoadingScreen.OnContinuePressed")) {
      Tap(session, *next);
    } else if (Button* dismissal = Dismissal()) {
      Tap(session, *dismissal);
    }
    session.Wait(kBetweenTaps);
  }
}

}  // namespace fm::playtest

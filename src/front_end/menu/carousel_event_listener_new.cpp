/*
 * Turns a ring of episode cards through the places they have in the scene. OnStarted records the
 * position, scale and overlay alpha of each place; from then on the index i says how far the ring
 * is turned, and move sends each card to the place that PlaceOf gives. Swipes, taps and scene
 * actions change i and then call move. A tap either turns the ring or chooses the card's episode
 * in the menu.
 */
#include "front_end/menu/carousel_event_listener_new.h"

#include "core/state/constant.h"
#include "core/state/preference_manager.h"
#include "front_end/menu/main_menu.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/timing/tweens.h"
#include "platform/ui/image.h"

namespace fm {
namespace {

using Carousel = CarouselEventListenerNew;

constexpr float kSwipePixels = 100;
constexpr float kFadedWithin = 0.02f;

}  // namespace

REGISTER_COMPONENT(CarouselEventListenerNew);

void Carousel::Describe(Type<Carousel>& type) {
  type.Field("episode1", &Carousel::episode1).Required();
  type.Field("episode2", &Carousel::episode2).Required();
  type.Field("episode3", &Carousel::episode3).Required();
  type.Field("episode4", &Carousel::episode4).Required();
  type.Field("episode1Overlay", &Carousel::episode1Overlay).Required();
  type.Field("episode2Overlay", &Carousel::episode2Overlay).Required();
  type.Field("episode3Overlay", &Carousel::episode3Overlay).Required();
  type.Field("episode4Overlay", &Carousel::episode4Overlay).Required();
  type.Field("episodeSelectedOverlay", &Carousel::episodeSelectedOverlay).Required();
  type.Field("menu", &Carousel::menu).Required();
  type.Field("speedForAlpha", &Carousel::speedForAlpha).AtLeast(0);
  type.Field("currentEpisode", &Carousel::currentEpisode);
  type.Field("i", &Carousel::i).Within(0, kCards - 1);
  type.Action("SlideLeft", &Carousel::SlideLeft);
  type.Action("SlideRight", &Carousel::SlideRight);
  type.Action("ChecktThePositionSprite1", &Carousel::ChecktThePositionSprite1);
  type.Action("ChecktThePositionSprite2", &Carousel::ChecktThePositionSprite2);
  type.Action("ChecktThePositionSprite3", &Carousel::ChecktThePositionSprite3);
  type.Action("ChecktThePositionSprite4", &Carousel::ChecktThePositionSprite4);
  type.Action("RotateToEpisode2", &Carousel::RotateToEpisode2);
}

void Carousel::OnStarted() {
  // Must run before the first move, which shifts the cards away from the places recorded here.
  for (int place = 0; place < kCards; ++place) {
    arrayPos[place] = Cards()[place]->LocalPosition();
    arrayScale[place] = Cards()[place]->LocalScale();
    arrayColorAlpha[place] = Overlays()[place]->color.a;
  }
  placed_ = true;
  // The stored number counts from 1 and i from 0. The clamp keeps i in range: a stored 0 gives 0,
  // and a stored 9 gives 3.
  i = std::clamp(PreferenceManager::getLastPlayedEP(), 1, kCards) - 1;
  Highlight(i);
  move();
}

void Carousel::OnEnabled() {
  // Forgets a press made before the screen was left, so that a later release is not measured
  // against it.
  startPos.reset();
  if (placed_) FadeOverlays();  // leaving the screen ended the fades
}

void Carousel::OnFrame() {
  if (Input().WasPointerPressed()) startPos = Input().PointerPosition().x;
  if (!Input().WasPointerReleased() || !startPos) return;
  const float swipe = Input().PointerPosition().x - *startPos;
  // Exactly 100 pixels is not yet a swipe, and neither is a plain tap, whose distance is near 0.
  if (swipe > kSwipePixels) SlideLeft();
  if (swipe < -kSwipePixels) SlideRight();
}

void Carousel::SlideLeft() {
  Log::Write("Carousel slides left");
  i = (i + 1) % kCards;
  move();
}

void Carousel::SlideRight() {
  Log::Write("Carousel slides right");
  // Adding kCards - 1 steps back without going negative: 0 becomes 3, where i - 1 would give -1.
  i = (i + kCards - 1) % kCards;
  move();
}

// Takes one step toward i = 3 or none: 0 wraps back to 3, 1 goes to 2, 2 goes to 3, and 3 stays.
void Carousel::RotateToEpisode2() {
  if (i == 0) return SlideRight();
  if (i != kCards - 1) SlideLeft();
}

void Carousel::move() {
  for (int k = 0; k < kCards; ++k) {
    SceneObject& card = *Cards()[k];
    Tweens().MoveTo(card, arrayPos[PlaceOf(k)], {.time = speed, .local = true});
    Tweens().ScaleTo(card, arrayScale[PlaceOf(k)], {.time = speed});
    if (PlaceOf(k) >= 2) card.SetSiblingIndex(0);  // it crosses over behind the others
  }
  FadeOverlays();
}

void Carousel::FadeOverlays() {
  // Ends the fades still running, or two of them would pull one overlay toward different alphas.
  StopRoutines();
  for (int k = 0; k < kCards; ++k) Start(Fade(Overlays()[k], arrayColorAlpha[PlaceOf(k)]));
}

Routine Carousel::Fade(Ref<Image> overlay, float alpha) {
  // Each step covers a fraction of what is left, so the alpha nears its target without quite
  // landing on it. The tolerance ends the loop: at a fraction of 0.1, going from 0 to 1 runs 0.1,
  // 0.19, 0.271 and so on.
  while (std::abs(overlay->color.a - alpha) > kFadedWithin) {
    overlay->color.a = Lerp(overlay->color.a, alpha, Clock().Delta() * speedForAlpha);
    co_await NextFrame();
  }
}

void Carousel::TapCard(int card) {
  if (card != 1) Log::Write(fmt::format("Carousel index {}", i));
  // Cards at places 2 and 3 only turn the ring by one step; at the other places the tap chooses
  // the episode.
  if (PlaceOf(card) == 2) return SlideRight();
  if (PlaceOf(card) == 3) return SlideLeft();
  Choose(card);
}

void Carousel::Choose(int card) {
  static constexpr std::array kEntries{&MainMenu::Episode1Tap, &MainMenu::Episode4Tap, &MainMenu::Episode2Tap,
                                       &MainMenu::Episode3Tap};
  // The outer remainder turns 4 into 0 for card 0. Card 1 gives 3 and is stored as 4, which
  // OnStarted turns back into i = 3.
  const int turnToFront = (kCards - card) % kCards;
  PreferenceManager::setLastPlayedEP(turnToFront + 1);
  if (card == 0) {
    Constant::CurrEP = 1;
    Constant::LogDesignEvent(fmt::format("EpisodeSelectionMenu:Episode{}:Selected", currentEpisode));
  }
  std::invoke(kEntries[card], *menu);
  Highlight(turnToFront);
}

void Carousel::Highlight(int index) {
  // The index is a turn of the ring, as in i, and not a card number; the other overlays are
  // switched off.
  for (int k = 0; k < kCards; ++k) episodeSelectedOverlay[k]->SetEnabled(k == index);
}

}  // namespace fm

#pragma once

#include <array>

#include "platform/scene/component.h"

namespace fm {

class Image;
class MainMenu;

/// Turns the four episode cards through the four places in which the scene has put them. Places 0 and 1 are in front.
/// The cards lead to episodes 1, 4, 2 and 3.
class CarouselEventListenerNew : public Component {
 public:
  static constexpr int kCards = 4;

  static void Describe(Type<CarouselEventListenerNew>& type);

  /// Every card moves one place on, or back.
  void SlideLeft();
  void SlideRight();
  // A tap on a card.
  void ChecktThePositionSprite1() { TapCard(0); }
  void ChecktThePositionSprite2() { TapCard(1); }
  void ChecktThePositionSprite3() { TapCard(2); }
  void ChecktThePositionSprite4() { TapCard(3); }
  /// One turn towards the second card.
  void RotateToEpisode2();

  void OnStarted() override;
  void OnEnabled() override;
  void OnFrame() override;

  Ref<SceneObject> episode1, episode2, episode3, episode4;
  /// They shade the cards at the back.
  Ref<Image> episode1Overlay, episode2Overlay, episode3Overlay, episode4Overlay;
  /// By the turn index that brings the card to place 0.
  std::array<Ref<Image>, kCards> episodeSelectedOverlay;
  Ref<MainMenu> menu;
  float speed = 1;  // seconds a turn
  float speedForAlpha = 6;
  /// Card k stands in place (i + k) mod 4.
  int i = 0;
  int currentEpisode = 1;

 private:
  std::array<Ref<SceneObject>, kCards> Cards() const { return {episode1, episode2, episode3, episode4}; }
  std::array<Ref<Image>, kCards> Overlays() const {
    return {episode1Overlay, episode2Overlay, episode3Overlay, episode4Overlay};
  }
  int PlaceOf(int card) const { return (i + card) % kCards; }
  void move();
  void FadeOverlays();
  Routine Fade(Ref<Image> overlay, float alpha);
  void TapCard(int card);
  void Choose(int card);
  void Highlight(int index);

  /// Where the finger came down, in pixels; none for one that did so on an earlier screen.
  std::optional<float> startPos;
  std::array<Vec3, kCards> arrayPos{}, arrayScale{};
  std::array<float, kCards> arrayColorAlpha{};
  bool placed_ = false;
};

}  // namespace fm

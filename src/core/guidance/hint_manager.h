#pragma once

#include <optional>

#include "core/guidance/hint.h"
#include "platform/scene/component.h"

namespace fm {

class AudioSource;
class Button;
class HintRows;
class Image;
class Text;

/// The hint panel: it reveals the hints of the current instruction step for stars, and offers the items they name.
class HintManager : public Component {
 public:
  static void Describe(Type<HintManager>& type);

  void ReplaceContextualHints(std::vector<ContextualHints> hints) { contexualHints = std::move(hints); }
  /// The next hint of the step on offer, or null.
  const Hint* GetHintToReveal() const;
  bool IsHintAvailable() const { return GetHintToReveal() != nullptr; }
  bool IsOpen() const { return hintPanel->IsActiveSelf(); }

  void ShowHintPanel();
  void HideHintPanel();
  void RevealHint();
  void BuyInstantItem();
  void UseInstantItem();
  void BuyStars();
  void GetFreeStars();
  void UpdateStarsCount();

  void OnFrame() override;
  /// Gives the joystick back, should the panel go with its manager.
  void OnDisabled() override;

  std::vector<ContextualHints> contexualHints;
  Ref<SceneObject> hintPanel;
  Ref<HintRows> rows;
  Ref<Button> revealHintBtn;
  Ref<Text> revealCost;
  Ref<SceneObject> closeBtn;
  Ref<SceneObject> instantBuyBtn, instantUseBtn;
  Ref<Image> itemThumbnail, UseitemThumbnail;
  Ref<Text> costOfItemTOPurchase;
  Ref<Text> totalStarsCount;
  Ref<SceneObject> buyStars, freeStars;
  Ref<SceneObject> starsAnimation;
  Ref<AudioSource> RevealHintSound;

  /// How many hints of the step on offer are revealed.
  int hintIndex = 0;

 private:
  Routine Reveal();
  void ShowRevealed(const Hint& hint);
  void CheckBuyItemInstantBtnStatus();
  void CheckRevealHintBtnStatus();
  void ReturnToPlay();
  void RewardAfterRad();
  void nextTut();
  void LogHintEvent(std::string_view what) const;

  /// The newest revealed hint of the step on offer.
  std::optional<Hint> oldHint_;
  RoutineId revealing_{};
};

}  // namespace fm
